/*
 * Builds levels and endless runs, switches between the two modes, leads back to the menu and keeps
 * the endless scores. StartLevel, ReplayGame and SwitchMode all end up in SpawnLevel, which finds
 * the spawner through an event and hands a numbered build to InitLevel. The build spans many
 * waits, so InitLevel checks after the main ones whether a newer build has replaced it. Endless
 * scores are read live from the spawner and only while endless mode is on, so records must be
 * saved before the mode changes.
 */
#include "run/flow/MainController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/save/SaveClock.h"
#include "foundation/save/SavePackage.h"
#include "level/bosses/BossManager.h"
#include "level/builder/LevelSpawner.h"
#include "level/crowd/EnemyCrowdManager.h"
#include "meta/tutorials/TutorialManager.h"
#include "run/match/GameController.h"
#include "run/state/GameRunManager.h"
#include "services/analytics/PlayerDataTracker.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/TransitionGameplay.h"
#include "shell/startup/StartHandler.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {
namespace {

constexpr const char* kGameScene = "GameScene";

ProgressData& Progress() { return *SavePackage::Default().progressData; }

void SaveProgressAndFlush() {
    Progress().Save();
    Prefs::Store().Flush();
}

}  // namespace

// Done at creation: a manager looked up before its start hook has run never runs OnStart.
void MainController::Awake() {
    // A root that outlives the game scene.
    if (!Owner().Tf().Parent()) Owner().KeepAcrossLoads();
}

// ---- Starting a level ------------------------------------------------------------------------------------

Task<bool> MainController::StartLevel(bool) {
    // The transition is triggered before anything is torn down; InitLevel releases it once the new
    // level stands.
    co_await TransitionGameplay::Instance().Trigger();
    co_await SpawnLevel(Global::CurrentMainLevel(), false);
    co_return true;
}

Task<> MainController::SpawnLevel(int32_t level, bool) {
    // Endless mode may have been turned off since the last build, so the mode falls back before
    // any later step reads it.
    if (_isEndlessMode && !Global::EndlessModeEnabled()) _isEndlessMode = false;
    Log::Info("ON GAME LOADED");
    const double now = Time::UnscaledTime();
    // Drops a request that comes too soon after the last accepted one. A dropped request does not
    // move the time, so repeated requests cannot keep the guard closed.
    if (now - _lastGameLoaded < SpawnGuardSeconds - ClockResolutionSeconds) co_return;
    _lastGameLoaded = now;
    auto event = std::make_shared<StartLevelEvent>();
    EventManager::Raise(event);
    // The event is read right after the raise, so a handler has to fill in its spawner during the
    // call. If none does, the spawner of an earlier build is used again.
    if (event->levelSpawner)
        levelSpawner = event->levelSpawner;
    else
        Log::Info("Nullllll");
    if (!levelSpawner) co_return;
    // The number lets an older InitLevel that is still waiting find out that it has been replaced.
    _buildCount += 1;
    co_await InitLevel(level, _buildCount);
}

Task<> MainController::InitLevel(int32_t level, int32_t build) {
    // The build keeps its own reference, since another start or the way to the menu may change the
    // member.
    const Ref<LevelSpawner> spawner = levelSpawner;
    if (PanelManager* panels = PanelManager::Instance()) panels->CloseAll();
    if (EnemyCrowdManager* crowd = EnemyCrowdManager::Current()) crowd->ResetGroupRoots();
    if (BossManager* bosses = BossManager::Current()) bosses->OnInitGame();
    // The previous run is stopped before the new one is set up.
    GameRunManager::Instance().Stop();
    GameRunManager::Instance().InitGame();
    if (_isEndlessMode) {
        Progress().RefreshEndlessScoreDay(SaveClock::LocalNow());
        // Remembered so that DiscardEndlessRunForReplay can take back a record set during this
        // run.
        _endlessBestScoreBeforeRun = Progress().bestEndlessScoreMeters;
        _endlessResultSaved = false;
        _endlessRunDiscarded = false;
        _endlessLastScore = 0;
        co_await spawner->SpawnEndless();
    } else {
        co_await spawner->SpawnLevel(level);
    }
    // A replaced build leaves here without starting the game, releasing the transition or opening
    // a tutorial, as those now belong to the newer build.
    if (Superseded(build)) co_return;
    co_await GameController::Instance().OnGameInit();
    if (Superseded(build)) co_return;
    co_await TransitionGameplay::Instance().Release();
    if (Superseded(build)) co_return;
    if (EnemyCrowdManager* crowd = EnemyCrowdManager::Current()) crowd->OnLevelSpawned();
    GameController::Instance().BeginLoadedLevelTime();
    if (_isEndlessMode)
        co_await TutorialManager::Instance().TutorialEndless();
    else
        co_await TutorialManager::Instance().TutorialStartGame();
}

// ---- Modes, replay and the way home ----------------------------------------------------------------------

Task<> MainController::SwitchMode(bool endless) {
    const GameRunManager* run = GameRunManager::Current();
    // Refused while another switch is under way, when the mode is already the wanted one, when
    // endless mode is off, or once the run has started.
    if (_switchingMode || endless == _isEndlessMode || (endless && !Global::EndlessModeEnabled()) ||
        (run && run->IsStartGame()))
        co_return;
    // Checked before the transition, so a switch that cannot work leaves the current level
    // standing.
    if (endless && !LevelSpawner::HasEndlessData()) {
        Log::Error("Endless mode needs at least one level and encoded chunk data.");
        co_return;
    }
    _switchingMode = true;
    try {
        co_await SwitchModeSteps(endless);
    } catch (...) {
        // Without this reset a failed switch would leave the flag set, and every later switch
        // would be refused.
        _switchingMode = false;
        throw;
    }
    _switchingMode = false;
}

Task<> MainController::SwitchModeSteps(bool endless) {
    // Comes before the mode changes, because outside endless mode the score reads as 0 and nothing
    // would be saved.
    if (_isEndlessMode) SaveEndlessRecord();
    co_await TransitionGameplay::Instance().Trigger();
    _isEndlessMode = endless;
    // Makes the time since the last build infinite, so the guard in SpawnLevel cannot drop this
    // build for following closely on the previous one.
    _lastGameLoaded = -std::numeric_limits<double>::infinity();
    co_await SpawnLevel(Global::CurrentMainLevel(), false);
}

void MainController::ReplayGame() {
    GameController::Instance().BeginReplay();
    if (!_isEndlessMode) PlayerDataTracker::SetPlayType("replay");
    StartLevel(true).Forget();
}

Task<> MainController::LoadMenuScene(std::function<void()> onLoaded) {
    // The record is saved while the mode is still endless; the flag is cleared only after the
    // attempt has been closed.
    SaveEndlessRecord();
    GameController::EndAttemptForExit();
    if (GameController* game = GameController::Current()) game->LeaveTrackedLevel();
    _isEndlessMode = false;
    co_await TransitionGameplay::Instance().Trigger();
    std::shared_ptr<SceneLoader> loader = SceneLoader::Start(kGameScene);
    loader->onLastSceneHidden = [](SceneLoader&) {
        // Looked up afresh, since the callback runs later and the controller may be gone by then.
        MainController* main = Current();
        if (!main) return;
        if (LevelSpawner* spawner = main->levelSpawner.Get()) spawner->DespawnAll().Forget();
        // With the reference cleared, the next SpawnLevel builds only if the event brings a
        // spawner.
        main->levelSpawner = Ref<LevelSpawner>();
    };
    loader->onSceneLoading = [](SceneLoader&, float) {};
    loader->onSceneLoaded = [](SceneLoader& loaded) { loaded.ActiveScene().Forget(); };
    // The callback is moved into the lambda because this coroutine's parameter may be gone when
    // the scene is presented. StartHandler runs before it.
    loader->onScenePresented = [onLoaded = std::move(onLoaded)](SceneLoader&) {
        StartHandler::Start();
        if (onLoaded) onLoaded();
    };
}

// ---- Endless records -------------------------------------------------------------------------------------

void MainController::SaveEndlessRecord() {
    // Raises only the best score and leaves the daily total alone, so it can be called repeatedly
    // during a run.
    if (!_isEndlessMode || _endlessRunDiscarded) return;
    const int32_t meters = EndlessScoreMeters();
    if (meters <= Progress().bestEndlessScoreMeters) return;
    Progress().bestEndlessScoreMeters = meters;
    SaveProgressAndFlush();
}

void MainController::CompleteEndlessRun() {
    // The saved flag lets a run add to the daily total only once, however often its end is
    // reported.
    if (!_isEndlessMode || _endlessResultSaved || _endlessRunDiscarded) return;
    ProgressData& progress = Progress();
    progress.RefreshEndlessScoreDay(SaveClock::LocalNow());
    const int32_t meters = std::max(EndlessScoreMeters(), 0);
    // Kept from before the addition: with 300 m today and a run of 120 m, this holds 300 while the
    // daily score becomes 420. A best of 400 would stay.
    _endlessTotalBeforeRunResult = progress.dailyEndlessScoreMeters;
    _endlessResultDayTicks = progress.endlessScoreDayTicks;
    _endlessLastScore = meters;
    progress.dailyEndlessScoreMeters += meters;
    progress.bestEndlessScoreMeters = std::max(progress.bestEndlessScoreMeters, meters);
    SaveProgressAndFlush();
    _endlessResultSaved = true;
}

void MainController::DiscardEndlessRunForReplay() {
    // A run whose result has been saved can no longer be discarded.
    if (!_isEndlessMode || _endlessResultSaved || _endlessRunDiscarded) return;
    // Also stops SaveEndlessRecord and CompleteEndlessRun from storing this run afterwards.
    _endlessRunDiscarded = true;
    if (Progress().bestEndlessScoreMeters == _endlessBestScoreBeforeRun) return;
    // SaveEndlessRecord may have raised the best during the run: 500 before and 650 now goes back
    // to 500.
    Progress().bestEndlessScoreMeters = _endlessBestScoreBeforeRun;
    SaveProgressAndFlush();
}

void MainController::RecordEndlessMapStarted() {
    if (LevelSpawner* spawner = levelSpawner.Get(); spawner && _isEndlessMode) spawner->RecordEndlessMapStarted();
}

void MainController::NotifyEndlessScoreChanged(int32_t meters) { EndlessScoreChanged.Invoke(meters); }

int32_t MainController::EndlessScoreMeters() const {
    const LevelSpawner* spawner = levelSpawner.Get();
    // Zero outside endless mode or without a spawner, which never beats a stored best of zero or
    // more.
    return _isEndlessMode && spawner ? spawner->EndlessDistanceMeters() : 0;
}

int32_t MainController::EndlessBestScoreMeters() const {
    // Counts the run in progress without storing it: a saved best of 500 reads as 620 once the run
    // has reached 620 m.
    return std::max(Progress().bestEndlessScoreMeters, EndlessScoreMeters());
}

float MainController::EndlessMoveSpeed() const {
    const LevelSpawner* spawner = levelSpawner.Get();
    return _isEndlessMode && spawner ? spawner->EndlessMoveSpeed() : 0;
}

int32_t MainController::EndlessLevelNumber() const {
    const LevelSpawner* spawner = levelSpawner.Get();
    return _isEndlessMode && spawner ? spawner->EndlessLevelNumber() : 0;
}

}  // namespace lf
