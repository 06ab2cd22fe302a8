/*
 * Turns run events and boss signals into Pause, Resume, HoldBehindBoss and Stop calls on the
 * registered bosses. A boss that reaches the squad is noted as engaged and, if it stops the squad,
 * as blocking; the run's block and the bosses' states are then worked out afresh from those lists.
 * OnInitGame must come before registration, since it empties everything, and StartGame after it,
 * since it sets the speed of the bosses registered by then.
 */
#include "level/bosses/BossManager.h"

#include <algorithm>

#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "level/bosses/BossController.h"
#include "run/state/GameRunManager.h"

namespace lf {
namespace {

template <typename T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <typename T>
void Erase(std::vector<T*>& list, const T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

// A repeated registration is ignored, so each signal is connected once. The end boss is picked
// here, so a flag set later would leave the progress at 0.
void BossManager::RegisterBoss(BossController* boss) {
    if (!boss || IsRegistered(boss)) return;
    _currentBoss.push_back(boss);
    boss->OnBossReachPlayer.Connect(this, &BossManager::OnBossReachPlayer);
    boss->OnBossDestroyed.Connect(this, &BossManager::OnBossDestroyed);
    if (boss->IsEndGame()) _bossEndgame = boss;
}

void BossManager::UnRegisterBoss(BossController* boss) {
    if (!IsRegistered(boss)) return;
    Erase(_currentBoss, boss);
    Disconnect(boss);
    Erase(_bossReachPlayers, boss);
    // Only the loss of a blocking boss can change the block, so other removals skip the refresh.
    if (_blockingBosses.erase(boss) > 0) RefreshBlock();
}

void BossManager::AddChunk(int32_t index, std::vector<BossController*> chunk) { _chunkBoss[index] = std::move(chunk); }

void BossManager::OnInitGame() {
    ClearBoss();
    OnLevelEnd = nullptr;
    _popupPaused = false;
    _start = false;
}

void BossManager::ClearBoss() {
    // The signals are disconnected while the list still names the bosses.
    for (BossController* boss : _currentBoss) Disconnect(boss);
    _currentBoss.clear();
    _bossReachPlayers.clear();
    _chunkBoss.clear();
    _blockingBosses.clear();
    _bossEndgame = nullptr;
}

void BossManager::StartGame() {
    _start = true;
    // A mover speed of 35 gives 3.5 metres per second.
    const float speed = static_cast<float>(Global::MoverSpeed()) / 10;
    for (BossController* boss : _currentBoss) boss->moveSpeed = speed;
    RefreshBossStates();
}

void BossManager::OnPause() {
    _popupPaused = true;
    for (BossController* boss : _currentBoss) boss->Pause();
}

void BossManager::OnGamePlay() {
    _popupPaused = false;
    RefreshBossStates();
}

// With the start flag down, later refreshes resume nobody and a falling end boss no longer wins.
void BossManager::OnStop() {
    _start = false;
    for (BossController* boss : _currentBoss) boss->Stop();
}

int32_t BossManager::GetLevelProgress() const {
    const BossController* endGame = _bossEndgame.Get();
    return endGame ? endGame->GetLevelProgress() : 0;
}

bool BossManager::IsInSameChunk(const BossController* first, const BossController* second) const {
    for (const auto& [index, chunk] : _chunkBoss)
        if (Contains(chunk, first) && Contains(chunk, second)) return true;
    return false;
}

void BossManager::OnBossReachPlayer(BossController* boss) {
    if (!IsRegistered(boss)) return;
    if (!Contains(_bossReachPlayers, boss)) _bossReachPlayers.push_back(boss);
    if (boss->IsStopBehind()) _blockingBosses.insert(boss);
    RefreshBlock();
}

// The win waits for the end boss's fall to play out; a squad that falls meanwhile has stopped the run, and a
// lost run is not won afterwards.
void BossManager::OnBossDestroyed(BossController* boss) {
    if (!IsRegistered(boss)) return;
    // The boss leaves both lists before the refresh below, so the fall of the last blocker frees
    // the run and the held bosses.
    _blockingBosses.erase(boss);
    Erase(_bossReachPlayers, boss);
    if (boss->IsEndGame() && _start) {
        EventManager::Raise(
            GameFinishEvent{.result = true, .cause = DefeatCause::Unknown, .progress = 100, .fireEvent = true});
        if (OnLevelEnd) OnLevelEnd();
    }
    RefreshBlock();
}

bool BossManager::IsRegistered(const BossController* boss) const { return boss && Contains(_currentBoss, boss); }

// With A and B in one chunk and C in another, A reaching the squad engages A and B but not C.
bool BossManager::IsEngaged(const BossController* boss) const {
    if (Contains(_bossReachPlayers, boss)) return true;
    for (const BossController* reached : _bossReachPlayers)
        if (IsInSameChunk(boss, reached)) return true;
    return false;
}

void BossManager::RefreshBlock() {
    GameRunManager::Instance().SetBossBlocked(!_blockingBosses.empty());
    RefreshBossStates();
}

// A popup outranks the block: everyone pauses while it is open. Otherwise a boss resumes if
// nothing blocks or it is engaged, and holds still if not. Before the start nothing is touched, so
// placed bosses keep waiting.
void BossManager::RefreshBossStates() {
    if (!_start) return;
    for (BossController* boss : _currentBoss) {
        if (_popupPaused)
            boss->Pause();
        else if (_blockingBosses.empty() || IsEngaged(boss))
            boss->Resume();
        else
            boss->HoldBehindBoss();
    }
}

void BossManager::Disconnect(BossController* boss) {
    boss->OnBossReachPlayer.Disconnect(this, &BossManager::OnBossReachPlayer);
    boss->OnBossDestroyed.Disconnect(this, &BossManager::OnBossDestroyed);
}

}  // namespace lf
