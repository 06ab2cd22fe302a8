#pragma once
// Match control: owns one run of the game scene from its build to its end screen. It pauses the run while a
// screen is open, starts it at the player's tap, pays the coins of destroyed lane content with a deferred
// save, measures the level's play time for the attempt analytics, and turns the finish event into a win or a
// loss with its screen chain.
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/data/BigInt.h"
#include "foundation/events/DefeatCause.h"
#include "foundation/save/ResourceType.h"
#include "foundation/singletons/MonoSingleton.h"
#include "run/match/CoinType.h"

namespace lf {

class Panel;
class ResourceData;
struct GameFinishEvent;
struct GamePauseEvent;

class GameController : public MonoSingleton<GameController> {
public:
    static constexpr const char* REVIEW_SAVE = "Review_save_key";
    static constexpr const char* TutorialFailKey = "TUTORIAL_V2";
    static constexpr float SaveCheckpointInterval = 1.0f;   // unscaled seconds
    static constexpr float ProgressSampleInterval = 0.25f;  // unscaled seconds
    static constexpr Seconds WinDelay{1.0};                 // game time
    static constexpr Seconds GamePanelSettle{0.5};          // game time
    static constexpr float EndMusicVolume = 0.6f;
    static constexpr int32_t RevenueBuffPercent = 110;

    bool winGame = false;
    // Lost, or abandoned for a replay.
    bool loseGame = false;
    // No pausing screen is open; the frame-rate watch and the progress samples read it.
    bool isPlaying = false;
    // Object names of the pausing screens that are open, in the order shown.
    std::vector<std::string> panels;
    // A level-mode run is between its init and its end.
    bool isInPlaySession = false;
    // The booster resource types bought since the last won level.
    std::vector<ResourceType> buyBoosterCount;

    // After the level or endless track is built: resets the run and opens the main game panel.
    Task<> OnGameInit();
    // Starts measuring the loaded level's play time.
    void BeginLoadedLevelTime();
    // The player tapped start; before the player's side, the run state and the bosses start.
    void StartGame();
    // Pays one claim of a destroyed object: credits the wallet at once and saves within a second.
    BigInt OnCoinClaim(CoinType type, std::string& displayText);
    BigInt OnCoinClaim(CoinType type);
    // Ends the run for a replay; a second call before the next init does nothing.
    void BeginReplay();
    // Reports the failed attempt once, at the fail screen's replay.
    void CompleteFailTracking();
    // The level is left for the menu: play time brought up to date and an active attempt ended.
    static void EndAttemptForExit();
    void RefreshAnalyticsProgress();
    // Play time of `level` not yet handed to the attempt analytics, while it is timed and not yet started.
    double GetPendingPreparationTime(int32_t level);
    void LeaveTrackedLevel();
    static int32_t CurrentAttemptProgress();
    static bool IsTrackingAd();
    // The review is due after winning `currentLevel`.
    static bool CanShowRate(int32_t currentLevel, int32_t startLevel, int32_t coolDownLevel);
    // Closes an open main game panel, opens a new one and lets it settle.
    Task<> ShowGamePanel(bool showDiff);
    Task<> ShowLevelDiffPanel() { co_return; }
    Task<> OnGameCreated() { co_return; }

    // Coins earned in this run.
    const BigInt& AmountCoin() const { return _amountCoin; }
    bool IsPauseGame() const { return !isPlaying; }
    bool ReplayPending() const { return _replayPending; }
    int32_t PanelCount() const { return _panelCount; }
    // The per-claim amounts computed at the start; the texts are their display forms.
    const BigInt& CoinPerEnemy() const { return _amountCoinEnemy; }

    // Saves the wallet's pending coins, the attempt state and the store.
    void FlushRewardSave();
    void SetPause(bool isPaused);
    void OnPanelShown(Panel& panel);
    void OnPanelHidden(Panel& panel);
    void OnGameFinish(GameFinishEvent& event);
    void OnGamePause(GamePauseEvent& event);

    // The star the player gave at the review prompt: 1 to 5, 0 for none, -1 for a refusal.
    static void OnRated(int32_t index);
    static Task<> RequestReview();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    void Subscribe();
    void Unsubscribe();
    void ComputeClaimAmounts();
    void UpdateLevelTime();
    void CommitLevelTime();
    void WinGame();
    void LoseGame(DefeatCause cause);
    void TrackGameplayCoinAtEnd(bool won);
    void StopEverything();
    void TrackFocus(bool focused);
    Task<> OnEndGame();
    Task<> ShowLevelFailPanel();
    Task<> ShowFailTutorial();

    bool _replayPending = false;
    int32_t _initCount = 0;  // level inits begun; only the latest goes on after a wait
    bool _subscribed = false;
    int32_t _panelCount = 0;
    BigInt _amountCoin;
    BigInt _trackedGameplayCoin;
    BigInt _amountCoinEnemy, _amountCoinTireTower, _amountCoinBoss;
    std::string _coinEnemyText = "0", _coinTireTowerText = "0", _coinBossText = "0";
    ResourceData* _pendingRewardSave = nullptr;
    float _nextSaveCheckpoint = 0;
    bool _trackingLevel = false;
    bool _applicationPaused = false;
    bool _wasTrackingAd = false;
    double _lastLevelTime = 0;
    double _uncommittedLevelTime = 0;
    bool _loadedLevelStarted = false;
    int32_t _timedLevel = 0;
    float _nextProgressSample = 0;
    int32_t _failProgress = 0;
    DefeatCause _failCause = DefeatCause::Unknown;
    bool _failTrackingPending = false;
};

}  // namespace lf
