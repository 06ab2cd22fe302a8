/*
 * Carries one run from level init to win, loss or replay, and keeps its pause state, coin total,
 * play time and attempt records in step. OnGameInit resets the state and brings up the main panel,
 * StartGame then fixes the coin prices and opens the attempt, and WinGame, LoseGame or BeginReplay
 * closes it. The flags winGame, loseGame and _replayPending gate nearly every path, and only
 * OnGameInit clears them. Open screens pause the run through the panel signals. Claimed coins go
 * to the wallet at once but reach storage at checkpoints, pauses and endings through
 * FlushRewardSave.
 */
#include "run/match/GameController.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Templates.h"
#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/save/ResourceData.h"
#include "foundation/save/SavePackage.h"
#include "level/bosses/BossManager.h"
#include "level/obstacles/CoinFormat.h"
#include "meta/buffs/BuffManager.h"
#include "meta/quests/DailyQuestRuntime.h"
#include "meta/tutorials/TutorialManager.h"
#include "meta/tutorials/TutorialRewardPanel.h"
#include "meta/tutorials/TutorialRewardPanel_v2.h"
#include "run/camera/CameraShaker.h"
#include "run/camera/FollowSmooth.h"
#include "run/flow/MainController.h"
#include "run/player/PlayerController.h"
#include "run/player/PlayerManager.h"
#include "run/state/GameRunManager.h"
#include "screens/PanelKeys.h"
#include "screens/fail/LevelFailPanel.h"
#include "screens/home/ReviewPanel.h"
#include "screens/main/MainGamePanel.h"
#include "screens/results/EndGameEndlessPanel.h"
#include "screens/results/EndGamePanel.h"
#include "screens/upgrades/UpRevenuePanel.h"
#include "services/ReviewHandler.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AttemptTracker.h"
#include "services/analytics/PlayerDataTracker.h"
#include "services/analytics/TallyhubManager.h"
#include "shell/audio/SoundData.h"
#include "shell/audio/SoundManager.h"
#include "shell/ui/panels/Panel.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {
namespace {

// Read afresh at each use, and false when there is no main controller, so level mode is the
// fallback.
bool Endless() { return MainController::InEndlessMode(); }

const char* BoolText(bool value) { return value ? "True" : "False"; }

// The main game panel stays open through the run and never pauses it; a subclass would.
bool IsMainGamePanel(const Panel& panel) { return typeid(panel) == typeid(MainGamePanel); }

// A new panel of template `key`, or null when there is no panel manager to make it.
template <typename T>
Task<Ref<T>> CreatePanel(const char* key) {
    if (!PanelManager::Instance()) co_return Ref<T>();
    // A missing template is logged and gives the same null Ref as a missing manager, so callers
    // need a single test and simply skip that screen.
    if (!Templates::Has(key)) {
        Log::Error("No panel template {}", key);
        co_return Ref<T>();
    }
    co_return co_await PanelManager::CreateAsync<T>(key);
}

// The first-failure crate of template `key`, set up and waited for until it closes.
template <typename T>
Task<> ShowFailCrate(const char* key) {
    Ref<T> crate = co_await CreatePanel<T>(key);
    if (!crate) co_return;
    // SetUp runs unawaited; the crate's closing is what ends this wait, not the end of its set-up.
    crate->SetUp().Forget();
    co_await crate->WaitForClose();
}

}  // namespace

void GameController::OnEnable() { Subscribe(); }

void GameController::Subscribe() {
    // The flag keeps connect and disconnect paired: a second Subscribe would otherwise register
    // the handlers again and count each panel twice.
    if (_subscribed) return;
    _subscribed = true;
    PanelManager::OnPanelShownEvent().Connect(this, &GameController::OnPanelShown);
    PanelManager::OnPanelHiddenEvent().Connect(this, &GameController::OnPanelHidden);
    EventManager::SubscribeTo<GameFinishEvent>(this, &GameController::OnGameFinish, 0);
    EventManager::SubscribeTo<GamePauseEvent>(this, &GameController::OnGamePause, 0);
}

void GameController::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    PanelManager::OnPanelShownEvent().Disconnect(this, &GameController::OnPanelShown);
    PanelManager::OnPanelHiddenEvent().Disconnect(this, &GameController::OnPanelHidden);
    EventManager::UnsubscribeFrom<GameFinishEvent>(this, &GameController::OnGameFinish);
    EventManager::UnsubscribeFrom<GamePauseEvent>(this, &GameController::OnGamePause);
}

void GameController::OnDisable() {
    // The time since the last frame must be added while _trackingLevel is still true; after the
    // next line it would be dropped.
    UpdateLevelTime();
    _trackingLevel = false;
    AttemptTracker::Save(true);
    AttemptTracker::Stop();
    FlushRewardSave();
    // Handlers go before CloseAll, so the panels closing here can't reach OnPanelHidden and resume
    // the run of a controller that is being disabled.
    Unsubscribe();
    if (PanelManager* manager = PanelManager::Instance()) manager->CloseAll();
}

// ---- Pause by open screens -------------------------------------------------------------------------------

void GameController::OnPanelShown(Panel& panel) {
    if (IsMainGamePanel(panel)) return;
    // The count only feeds the log; the list of names decides when play resumes. The same name may
    // stand in it more than once, one entry for each time shown.
    _panelCount += 1;
    panels.push_back(panel.Owner().Name());
    for (const std::string& name : panels) Log::Info("{}", name);
    Log::Info("Panel Show ==> count: {}", _panelCount);
    Log::Info("Set pause True from OnPanelShow");
    SetPause(true);
}

void GameController::OnPanelHidden(Panel& panel) {
    if (IsMainGamePanel(panel)) return;
    for (const std::string& name : panels) Log::Info("{}", name);
    _panelCount -= 1;
    // Removes a single entry, so two open panels of one name need two hides. A name that isn't
    // listed, as after OnGameInit emptied the list, is passed over.
    if (auto it = std::find(panels.begin(), panels.end(), panel.Owner().Name()); it != panels.end()) panels.erase(it);
    Log::Info("Panel Hide ==> count: {}", _panelCount);
    // Play resumes with the last screen: with a shop over a settings panel, closing the shop
    // leaves one name and the run stays paused.
    if (!panels.empty()) return;
    SetPause(false);
    Log::Info("Set pause false from OnPanelHidden");
}

void GameController::OnGamePause(GamePauseEvent& event) {
    Log::Info("Pause: {}", BoolText(event.isPaused));
    SetPause(event.isPaused);
}

void GameController::SetPause(bool isPaused) {
    if (isPaused) {
        // A pause is a likely moment to leave the game, so coins still waiting for a checkpoint
        // are written first.
        FlushRewardSave();
        isPlaying = false;
        GameRunManager::Instance().Pause();
        PlayerManager::Instance().OnGamePause();
        if (BossManager* bosses = BossManager::Current()) bosses->OnPause();
        return;
    }
    // Between BeginReplay and the end of OnGameInit a closing screen must not restart the old run,
    // so resuming is ignored. Pausing has no such condition.
    if (_replayPending) return;
    isPlaying = true;
    GameRunManager::Instance().Play();
    PlayerManager::Instance().OnGamePlay();
    if (BossManager* bosses = BossManager::Current()) bosses->OnGamePlay();
}

// ---- Level init and run start ----------------------------------------------------------------------------

Task<> GameController::OnGameInit() {
    // Each init takes a number and compares it after its wait. If init 4 is waiting when init 5
    // starts, 4 finds _initCount at 5 and returns, so GameStartEvent is raised only by the newest.
    const int32_t init = ++_initCount;
    const bool endless = Endless();
    _failTrackingPending = false;
    // The previous attempt is stopped and its uncommitted time zeroed before the new level is
    // entered, so nothing of the old run is booked to the new one.
    AttemptTracker::Stop();
    _uncommittedLevelTime = 0;
    if (!endless) AttemptTracker::EnterLevel(Global::CurrentMainLevel());
    // Level time stays off until BeginLoadedLevelTime turns it on, which keeps loading out of the
    // play time.
    _trackingLevel = false;
    _lastLevelTime = Time::Realtime();
    if (DailyQuestRuntime* quests = DailyQuestRuntime::Running(); quests && !endless) quests->PrepareLevel();
    FlushRewardSave();
    if (!endless) PlayerDataTracker::SetPlayIndex(PlayerDataTracker::PlayIndex() + 1);
    winGame = false;
    loseGame = false;
    isInPlaySession = true;
    // The count, the names and both coin totals are per run. They are reset before the first wait,
    // so a screen shown while the main panel is coming up is counted afresh and not wiped
    // afterwards.
    _panelCount = 0;
    _amountCoin = BigInt(0);
    _trackedGameplayCoin = BigInt(0);
    panels.clear();
    co_await ShowGamePanel(false);
    if (init != _initCount) co_return;  // a later build has taken over
    // Cleared only once the panel is up. Until then SetPause(false) does nothing, even when a
    // screen left from the old run closes.
    _replayPending = false;
    SoundManager::Instance().SetMusicVolume(1);
    EventManager::Raise(GameStartEvent{});
}

Task<> GameController::ShowGamePanel(bool) {
    // A later init while this one waits takes over: this one stops at its next wait, leaving no panel behind.
    const int32_t init = _initCount;
    if (PanelManager* manager = PanelManager::Instance()) {
        if (MainGamePanel* open = manager->GetPanel<MainGamePanel>()) {
            // The Ref is taken before Close, since the panel is still needed for the wait that
            // follows.
            Ref<MainGamePanel> closing(*open);
            open->Close();
            co_await closing->WaitForClose();
            if (init != _initCount) co_return;
        }
    }
    Ref<MainGamePanel> panel = co_await CreatePanel<MainGamePanel>(PanelKeys::MainGame);
    // The panel may arrive after a newer init has begun; it is closed here so that two main panels
    // don't stay open.
    if (init != _initCount) {
        if (panel) panel->Close();
        co_return;
    }
    if (panel) panel->SetUp();
    co_await Delay(GamePanelSettle, Clock::Scaled);
}

// Starts the clock for the time spent in a loaded level before the run starts. Resetting
// _lastLevelTime with the total keeps the loading time out of the first difference. Endless mode
// isn't timed.
void GameController::BeginLoadedLevelTime() {
    _timedLevel = Global::CurrentMainLevel();
    _loadedLevelStarted = false;
    _uncommittedLevelTime = 0;
    _lastLevelTime = Time::Realtime();
    _trackingLevel = !Endless();
}

void GameController::StartGame() {
    const bool endless = Endless();
    // The pending soldiers are consumed in both modes, but they are added to the tracked amount
    // only when soldiers are kept.
    const int32_t bought = SavePackage::Default().progressData->ConsumePendingSoldiers(endless);
    if (Global::KeepSolider()) PlayerDataTracker::SetAmountSoldierPlus(PlayerDataTracker::AmountSoldierPlus() + bought);
    PlayerDataTracker::SetTimeStartLevel(static_cast<float>(Time::TimeSinceStart()));
    if (endless) {
        if (MainController* main = MainController::Current()) main->RecordEndlessMapStarted();
    }
    // Closes the preparation stretch before the flag flips. The time stays in
    // _uncommittedLevelTime and is committed with the play time, but GetPendingPreparationTime
    // returns 0 from here on.
    UpdateLevelTime();
    _loadedLevelStarted = true;
    if (!endless) AttemptTracker::Begin(Global::CurrentMainLevel(), PlayerManager::Instance().GetSoldierCount());
    EventManager::Raise(LevelCreatedEvent{});
    if (DailyQuestRuntime* quests = DailyQuestRuntime::Running(); quests && !endless) quests->BeginRun();
    // Prices are worked out here and then only looked up by OnCoinClaim, which saves the
    // big-number arithmetic and formatting on each destroyed object.
    ComputeClaimAmounts();
    // A run started with no pausing screen open is being played from its first frame, also after a replay.
    if (panels.empty() && !_replayPending) isPlaying = true;
    TutorialManager::Instance().TutorialUnlockWeapon().Forget();
}

// Each revenue level adds a tenth of the base. With base 5, level 3 and 4 coins: 5 * (3 + 10) =
// 65, 65 * 4 = 260, and 260 / 10 = 26. The division comes last because the numbers are whole;
// dividing 65 by 10 first would give 6 * 4 = 24.
void GameController::ComputeClaimAmounts() {
    const UpgradeData& upgrades = *SavePackage::Default().upgradeData;
    const BigInt scaled = upgrades.GetRevenueBaseTotal() * BigInt(upgrades.GetRevenueModLevel() + 10);
    const auto perClaim = [&scaled](int64_t coins) { return scaled * BigInt(coins) / BigInt(10); };
    _amountCoinEnemy = perClaim(Global::CoinPerEnemy());
    _amountCoinTireTower = perClaim(Global::CoinPerTireTower());
    _amountCoinBoss = perClaim(Global::CoinPerBoss());
    _coinEnemyText = Coin::FormatValue(_amountCoinEnemy);
    _coinTireTowerText = Coin::FormatValue(_amountCoinTireTower);
    _coinBossText = Coin::FormatValue(_amountCoinBoss);
}

// ---- Coins -----------------------------------------------------------------------------------------------

BigInt GameController::OnCoinClaim(CoinType type) {
    std::string ignored;
    return OnCoinClaim(type, ignored);
}

// Pays one destroyed object and returns the amount with its display text. The coins enter the
// wallet, the run total and the attempt record together, so a new kind of payment has to touch all
// three.
BigInt GameController::OnCoinClaim(CoinType type, std::string& displayText) {
    BigInt amount;
    switch (type) {
        case CoinType::TireTower:
        case CoinType::Barrel:
            amount = _amountCoinTireTower;
            displayText = _coinTireTowerText;
            break;
        case CoinType::Boss:
            amount = _amountCoinBoss;
            displayText = _coinBossText;
            break;
        case CoinType::Enemy:
            amount = _amountCoinEnemy;
            displayText = _coinEnemyText;
            break;
        default:
            // A value outside the enum pays nothing and leaves the wallet, the run total and the
            // pending save untouched.
            displayText = "0";
            return BigInt(0);
    }
    if (const BuffManager* buffs = BuffManager::Current(); buffs && buffs->HasRevenueBuff()) {
        // The percent applies to the whole amount, not to an extra on top: at 150, a price of 26
        // becomes 3900 / 100 = 39. The text prepared at the start shows the price without the
        // buff, so it is formatted again.
        amount = amount * BigInt(RevenueBuffPercent) / BigInt(100);
        displayText = Coin::FormatValue(amount);
    }
    ResourceData& wallet = *SavePackage::Default().resourceData;
    // _pendingRewardSave holds one wallet. If the default save package now has another, the
    // earlier one is flushed before its pointer is overwritten, or its deferred coins would lose
    // their flush.
    if (_pendingRewardSave && _pendingRewardSave != &wallet) FlushRewardSave();
    _pendingRewardSave = &wallet;
    _amountCoin += amount;
    AttemptTracker::RecordCoin(amount);
    wallet.AddDeferredSave(ResourceData::GameplayCoinType(), amount);
    // A disabled controller gets no Update and so no checkpoint; the coins are written right away.
    if (!IsActiveAndEnabled()) FlushRewardSave();
    return amount;
}

// May be called at any time, with or without coins pending. It also moves the next checkpoint
// forward, so a flush made by a pause delays the periodic one instead of doubling it.
void GameController::FlushRewardSave() {
    if (_pendingRewardSave && _pendingRewardSave->HasPendingSave()) _pendingRewardSave->FlushPendingSave();
    AttemptTracker::Save(false);
    if (Prefs::HasStore()) Prefs::Store().Flush();
    _pendingRewardSave = nullptr;
    _nextSaveCheckpoint = static_cast<float>(Time::UnscaledTime()) + SaveCheckpointInterval;
}

void GameController::Update() {
    UpdateLevelTime();
    AttemptTracker::TrySendPending();
    const auto now = static_cast<float>(Time::UnscaledTime());
    // Progress is sampled only while the run is played and an attempt is active; unscaled time
    // keeps the interval independent of the game's time scale.
    if (isPlaying && AttemptTracker::IsActive() && now >= _nextProgressSample) {
        _nextProgressSample = now + ProgressSampleInterval;
        AttemptTracker::RecordProgress(CurrentAttemptProgress());
    }
    // With nothing pending the checkpoint simply stays overdue, so the first claim after a quiet
    // stretch is written at the next Update, and later ones wait out the interval.
    if (now >= _nextSaveCheckpoint && (_pendingRewardSave || AttemptTracker::HasPendingChanges())) FlushRewardSave();
}

// ---- Play time and analytics -----------------------------------------------------------------------------

void GameController::UpdateLevelTime() {
    // Adds the time since the previous call, judged by the flags as they stand now. Callers must
    // therefore run this before they change _trackingLevel, winGame, loseGame or
    // _applicationPaused.
    const double now = Time::Realtime();
    const bool ad = IsTrackingAd();
    // A stretch counts only if no ad was active at either end. With readings at 10.0 (none), 10.5
    // (ad), 12.0 (none) and 12.5 (none), just the last 0.5 is added. The maximum with 0 keeps a
    // clock that steps back from taking time away.
    if (_trackingLevel && !loseGame && !winGame && !_applicationPaused && !ad && !_wasTrackingAd)
        _uncommittedLevelTime += std::max(0.0, now - _lastLevelTime);
    _wasTrackingAd = ad;
    // Moved even when nothing was added, so a skipped stretch can't be counted by a later call.
    _lastLevelTime = now;
}

// Hands the gathered time to the attempt and zeroes it, so a second commit adds only what has
// passed since.
void GameController::CommitLevelTime() {
    UpdateLevelTime();
    AttemptTracker::AddLevelTime(_uncommittedLevelTime);
    _uncommittedLevelTime = 0;
    AttemptTracker::Save(true);
}

void GameController::RefreshAnalyticsProgress() {
    UpdateLevelTime();
    if (AttemptTracker::IsActive()) AttemptTracker::RecordProgress(CurrentAttemptProgress());
}

double GameController::GetPendingPreparationTime(int32_t level) {
    UpdateLevelTime();
    // The time belongs to the level stored by BeginLoadedLevelTime; a question about another
    // level, or one asked after the run has started or ended, gets 0.
    if (_trackingLevel && !_loadedLevelStarted && !winGame && !loseGame && level == _timedLevel)
        return _uncommittedLevelTime;
    return 0;
}

void GameController::LeaveTrackedLevel() {
    UpdateLevelTime();
    _trackingLevel = false;
    AttemptTracker::Save(true);
}

void GameController::EndAttemptForExit() {
    // Works without a controller: the time is brought up to date only if one exists, while the
    // attempt is ended either way.
    if (GameController* game = Current()) game->UpdateLevelTime();
    if (AttemptTracker::IsActive())
        AttemptTracker::End(CurrentAttemptProgress(), false, std::string(), DefeatCause::Unknown);
}

int32_t GameController::CurrentAttemptProgress() {
    const BossManager* bosses = BossManager::Current();
    // Without a boss manager progress reads 0, also in the attempt records.
    return bosses ? bosses->GetLevelProgress() : 0;
}

bool GameController::IsTrackingAd() {
    const AdManager* ads = AdManager::Current();
    return ads && ads->IsFullscreenAdActive();
}

// ---- Finish: win and loss --------------------------------------------------------------------------------

void GameController::OnGameFinish(GameFinishEvent& event) {
    if (Endless()) {
        // An endless run has no win, so a positive result is ignored there.
        if (!event.result) LoseGame(event.cause);
        return;
    }
    if (event.result)
        WinGame();
    else
        LoseGame(event.cause);
}

void GameController::StopEverything() {
    GameRunManager::Instance().Stop();
    PlayerManager::Instance().OnGameStop();
    if (BossManager* bosses = BossManager::Current()) bosses->OnStop();
}

void GameController::WinGame() {
    // The first ending stands: a win after a loss, a second win, or a win during a pending replay
    // (which sets loseGame) does nothing.
    if (Endless() || winGame || loseGame) return;
    PlayerDataTracker::SetLoseReason(std::string());
    // The last stretch is added while tracking is still on. The update inside CommitLevelTime then
    // adds nothing more and only hands the total over.
    UpdateLevelTime();
    _trackingLevel = false;
    AttemptTracker::Save(true);
    CommitLevelTime();
    winGame = true;
    // The coin event, the attempt and the quests all refer to the level just won, so they come
    // before the level number is raised below.
    TrackGameplayCoinAtEnd(true);
    AttemptTracker::End(100, true, std::string(), DefeatCause::Unknown);
    if (DailyQuestRuntime* quests = DailyQuestRuntime::Running())
        quests->EndRun(true, Global::CurrentMainLevel(), PlayerManager::Instance().GetSoldierCount());
    isInPlaySession = false;
    // Pausing first flushes the coins and clears isPlaying, which ends progress sampling;
    // StopEverything then stops the run itself.
    SetPause(true);
    StopEverything();
    SavePackage::Default().upgradeData->OnLevelWin();
    // From here the current level is the next one. OnEndGame takes 1 off to get back to the level
    // won.
    Global::SetCurrentMainLevel(Global::CurrentMainLevel() + 1);
    PlayerDataTracker::SetLoopLevel(0);
    PlayerDataTracker::SetPlayIndex(0);
    PlayerDataTracker::SetLoseIndex(0);
    PlayerDataTracker::SetExitIndex(0);
    PlayerDataTracker::SetWinStreak(PlayerDataTracker::WinStreak() + 1);
    PlayerDataTracker::SetLoseStreak(0);
    PlayerDataTracker::SetActionSeq(std::string());
    PlayerDataTracker::SetAmountSoldierPlus(0);
    PlayerDataTracker::SetReplayCountShowAd(0);
    buyBoosterCount.clear();
    OnEndGame().Forget();
}

Task<> GameController::OnEndGame() {
    if (const SoundData* sounds = SoundData::Default()) SoundManager::Instance().PlayOneShot(sounds->playerWin, 1);
    co_await Delay(WinDelay, Clock::Scaled);
    // WinGame has already raised the level: after winning level 7 the current level is 8, and the
    // review rule is asked about 7.
    const int32_t wonLevel = Global::CurrentMainLevel() - 1;
    if (Prefs::Store().GetInt(REVIEW_SAVE, 0) != 1 &&
        CanShowRate(wonLevel, Global::LevelStartReview(), Global::LevelCoolDownReview())) {
        // The screens come one after another, each waiting for the one before to close. One that
        // can't be created is skipped, so the end panel is still attempted.
        if (Ref<ReviewPanel> review = co_await CreatePanel<ReviewPanel>(PanelKeys::Review)) {
            review->SetUp();
            review->onRated = [](int32_t index) { OnRated(index); };
            co_await review->WaitForClose();
        }
    }
    SoundManager::Instance().SetMusicVolume(EndMusicVolume);
    if (Ref<UpRevenuePanel> revenue = co_await CreatePanel<UpRevenuePanel>(PanelKeys::UpRevenue)) {
        revenue->SetUp();
        co_await revenue->WaitForClose();
    }
    if (Ref<EndGamePanel> end = co_await CreatePanel<EndGamePanel>(PanelKeys::EndGame)) end->SetUp();
}

void GameController::OnRated(int32_t index) {
    if (index == -1) return;  // refused: the prompt may come again
    // Ratings above 3 go on to the review request; the other answers only store the mark that
    // stops the prompt.
    if (index > 3) {
        RequestReview().Forget();
        return;
    }
    Prefs::Store().SetInt(REVIEW_SAVE, 1);
}

Task<> GameController::RequestReview() {
    // The mark is stored after the request has finished, so a request cut short by the application
    // closing leaves the prompt available.
    co_await ReviewHandler::Request();
    Prefs::Store().SetInt(REVIEW_SAVE, 1);
}

bool GameController::CanShowRate(int32_t currentLevel, int32_t startLevel, int32_t coolDownLevel) {
    // In 64 bits: the start and cool-down are configuration, and any 32-bit value must give an answer.
    const int64_t since = int64_t{currentLevel} - startLevel;
    // A cool-down of 0 makes only the start level due; the remainder logged is then the distance from it.
    const int64_t remainder = coolDownLevel == 0 ? since : since % coolDownLevel;
    Log::Info("{} {} {} {}", currentLevel, startLevel, coolDownLevel, remainder);
    // With start 5 and cool-down 10, level 3 is too early, 5 is due, 12 is not (7 % 10 = 7) and 15
    // is (10 % 10 = 0). The start level is tested first, so it is due whatever the cool-down.
    if (startLevel == currentLevel) return true;
    if (startLevel > currentLevel) return false;
    return coolDownLevel != 0 && remainder == 0;
}

void GameController::LoseGame(DefeatCause cause) {
    if (loseGame || winGame) return;
    const bool endless = Endless();
    // Stored before the fail panel is started, so the reason is in place by the time that panel is
    // built.
    PlayerDataTracker::SetLoseReason(lf::LoseReason(cause));
    if (MainController* main = MainController::Current()) {
        // Both calls do nothing in level mode, so no mode check is needed here.
        main->CompleteEndlessRun();
        main->SaveEndlessRecord();
    }
    if (!endless) {
        RefreshAnalyticsProgress();
        // Must precede loseGame = true: once that is set, UpdateLevelTime adds nothing and the
        // last stretch would be missing.
        CommitLevelTime();
        // Progress and cause are captured at the moment of defeat, because the fail report is sent
        // later by CompleteFailTracking, when the level may have changed.
        _failProgress = CurrentAttemptProgress();
        _failCause = cause;
        _failTrackingPending = true;
        if (DailyQuestRuntime* quests = DailyQuestRuntime::Running())
            quests->EndRun(false, Global::CurrentMainLevel(), 0);
    }
    loseGame = true;
    TrackGameplayCoinAtEnd(false);
    FlushRewardSave();
    ShowLevelFailPanel().Forget();
}

Task<> GameController::ShowLevelFailPanel() {
    if (Endless()) {
        if (Ref<EndGameEndlessPanel> result = co_await CreatePanel<EndGameEndlessPanel>(PanelKeys::EndGameEndless))
            result->SetUp();
        isInPlaySession = false;
        co_return;
    }
    PlayerDataTracker::SetLoseIndex(PlayerDataTracker::LoseIndex() + 1);
    PlayerDataTracker::SetWinStreak(0);
    // The first-failure crate needs a tutorial mode other than 1, no replay so far and no stored
    // key, so it comes up at most once per save of the preferences.
    if (Global::TutorialMode() != 1 && PlayerDataTracker::ReplayCountTotal() == 0 &&
        !Prefs::Store().HasKey(TutorialFailKey))
        co_await ShowFailTutorial();
    if (Ref<LevelFailPanel> fail = co_await CreatePanel<LevelFailPanel>(PanelKeys::LevelFail)) fail->SetUp();
    // Cleared only after the crate has closed and the panel is up; until then losing focus still
    // counts as leaving a level.
    isInPlaySession = false;
}

Task<> GameController::ShowFailTutorial() {
    // The player and camera are put at rest first, so the crate isn't shown over a shaking or
    // still moving view.
    if (PlayerManager* player = PlayerManager::Current(); player && player->playerController)
        player->playerController->InitGame();
    if (Camera* camera = Camera::Main()) {
        if (auto* shaker = camera->Owner().GetInParent<CameraShaker>()) shaker->StopShake();
        if (auto* follow = camera->Owner().GetInParent<FollowSmooth>()) follow->SnapToTarget();
    }
    // Stored before the crate is waited for, so closing the application while it is open doesn't
    // bring it back. Modes without a crate of their own store it too.
    Prefs::Store().SetInt(TutorialFailKey, 1);
    if (PanelManager* manager = PanelManager::Instance())
        if (MainGamePanel* main = manager->GetPanel<MainGamePanel>()) main->Close();
    switch (Global::TutorialMode()) {
        case 2:
            co_await ShowFailCrate<TutorialRewardPanel_v2>(PanelKeys::TutorialRewardV3);
            break;
        case 3:
            co_await ShowFailCrate<TutorialRewardPanel>(PanelKeys::TutorialReward);
            break;
        default:
            break;
    }
}

void GameController::CompleteFailTracking() {
    // Reports a captured failure at most once: the flag drops before the call, and repeated calls
    // return here. OnGameInit also clears it, so the report has to be made before the next level
    // is initialised.
    if (!_failTrackingPending) return;
    _failTrackingPending = false;
    AttemptTracker::Fail(*SavePackage::Default().upgradeData, _failProgress, _failCause);
    FlushRewardSave();
}

void GameController::TrackGameplayCoinAtEnd(bool won) {
    // Only coins not yet reported are sent. With 120 earned and 0 reported the event carries 120;
    // a second call finds a difference of 0 and raises nothing.
    const BigInt delta = _amountCoin - _trackedGameplayCoin;
    if (delta <= BigInt(0)) return;
    _trackedGameplayCoin = _amountCoin;
    EventManager::Raise(ResourceEarnEvent{.resourceType = ResourceData::GameplayCoinType(),
                                          .value = delta,
                                          .level = Global::CurrentMainLevel(),
                                          .addValue = false,
                                          .source = "gameplay_reward",
                                          .group = "free_to_play",
                                          .placementDetail = won ? "level_win" : "level_lose"});
}

// ---- Replay ----------------------------------------------------------------------------------------------

void GameController::BeginReplay() {
    if (_replayPending) return;
    // Set before anything else, so a screen closing during the steps below can't resume the run.
    // It also makes a second press of replay do nothing.
    _replayPending = true;
    if (MainController* main = MainController::Current()) main->DiscardEndlessRunForReplay();
    if (!Endless()) {
        RefreshAnalyticsProgress();
        // After a win or loss the time has already been committed; only a run broken off midway
        // still has some to hand over.
        if (!winGame && !loseGame) CommitLevelTime();
        AttemptTracker::End(CurrentAttemptProgress(), false, "home", DefeatCause::Unknown);
        if (DailyQuestRuntime* quests = DailyQuestRuntime::Running())
            quests->EndRun(false, Global::CurrentMainLevel(), 0);
    }
    isInPlaySession = false;
    // Marks the broken-off run as over without showing a fail panel: WinGame and LoseGame both
    // return early until OnGameInit clears the flag.
    loseGame = true;
    isPlaying = false;
    FlushRewardSave();
    StopEverything();
}

// ---- Application hooks -----------------------------------------------------------------------------------

void GameController::OnApplicationPause(bool paused) {
    if (paused == _applicationPaused) return;
    // Runs before the flag changes in both directions. Going away, the time played so far is
    // added; coming back, the flag is still true, so the time in the background is skipped and
    // only _lastLevelTime moves on.
    UpdateLevelTime();
    _applicationPaused = paused;
    if (!paused) return;
    if (MainController* main = MainController::Current()) main->SaveEndlessRecord();
    if (_trackingLevel && !winGame) {
        if (AttemptTracker::IsActive()) AttemptTracker::RecordProgress(CurrentAttemptProgress());
        // A fullscreen ad can itself pause the application, so a pause during one isn't recorded
        // as an exit.
        if (!IsTrackingAd())
            AttemptTracker::RecordExit(*SavePackage::Default().upgradeData,
                                       SavePackage::Default().resourceData->Get(ResourceType::CoinToken));
    }
    FlushRewardSave();
}

void GameController::OnApplicationFocus(bool focused) {
    // Ahead of the mode and session checks, so coins are written on losing focus in endless mode
    // and outside a run too.
    if (!focused) FlushRewardSave();
    if (Endless()) return;
    if (!isInPlaySession) {
        Log::Info("not in play: {}", BoolText(isInPlaySession));
        return;
    }
    // Raised before the event is built, so a level's first exit is sent as one more than the
    // stored index.
    if (!focused) PlayerDataTracker::SetExitIndex(PlayerDataTracker::ExitIndex() + 1);
    TrackFocus(focused);
}

void GameController::TrackFocus(bool focused) {
    using P = TallyhubManager::TallyhubParam;
    const auto param = [](const char* key, Json value) { return TallyhubManager::Param(key, std::move(value)); };
    if (focused) {
        TallyhubManager::Track("level_reopen", std::vector<P>{
                                                   param("current_level", Global::CurrentMainLevel()),
                                                   param("loop_by", PlayerDataTracker::LoopLevel()),
                                                   param("mode", "Normal"),
                                                   param("play_index", PlayerDataTracker::PlayIndex()),
                                                   param("lose_index", PlayerDataTracker::LoseIndex()),
                                               });
        return;
    }
    // Measured from the stamp set by StartGame, so it leaves out preparation and, unlike
    // UpdateLevelTime, makes no exception for ads.
    const double played = Time::TimeSinceStart() - PlayerDataTracker::TimeStartLevel();
    TallyhubManager::Track("level_exit", std::vector<P>{
                                             param("current_level", Global::CurrentMainLevel()),
                                             param("loop_by", PlayerDataTracker::LoopLevel()),
                                             param("play_type", PlayerDataTracker::PlayType()),
                                             param("mode", "Normal"),
                                             param("play_index", PlayerDataTracker::PlayIndex()),
                                             param("lose_index", PlayerDataTracker::LoseIndex()),
                                             param("exit_index", PlayerDataTracker::ExitIndex()),
                                             param("play_duration", TruncToInt64(played)),
                                             param("total_items", PlayerDataTracker::ItemsTotal()),
                                             param("cleared_items", PlayerDataTracker::ItemsCleared()),
                                             param("action_seq", PlayerDataTracker::ActionSeq()),
                                         });
}

void GameController::OnApplicationQuit() {
    if (MainController* main = MainController::Current()) main->SaveEndlessRecord();
    FlushRewardSave();
}

}  // namespace lf
