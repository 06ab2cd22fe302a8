/*
 * Decides when an interstitial may appear and follows it from load to close. CanShowAd checks the
 * player's progress against the ad configuration, but Show does not call it, so the caller must
 * ask first. Show waits on _task, which the hidden event completes with true and a display failure
 * with false. Closing the ad also restarts the cool-down and asks for the next ad.
 */
#include "services/ads/Max_InterstitialAd.h"

#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "services/ads/AdEvents.h"
#include "services/analytics/ProgressManager.h"
#include "shell/audio/SoundManager.h"

namespace lf {

Max_InterstitialAd::Max_InterstitialAd(const lf::AdConfig& config, std::string adUnitId)
    : MediationFullScreenAd(PlacementType::Interstitial, MediationFormat::Interstitial, config, std::move(adUnitId)) {}

bool Max_InterstitialAd::CanShowAd(const std::string& source) {
    const char* name = PlacementTypeName(_placementType).data();
    Log::Info("{} CANSHOWAD", name);
    ProgressManager& progress = ProgressManager::Instance();
    if (!progress.IsAd() || !_config.IsAdEnable(PlacementType::Interstitial)) return false;
    // The match is case-sensitive and finds the word anywhere: "level_replay" counts as lost,
    // "next_level" and an empty source do not.
    const bool isLost =
        !source.empty() && (source.find("lose") != std::string::npos || source.find("replay") != std::string::npos);
    const int32_t level = progress.GetCurrentLevel();
    const int32_t day = progress.GetCurrentDay();
    const int32_t replayTotal = progress.GetReplayCountTotal();
    const int32_t replayLevel = progress.GetReplayCountShowAd();
    // Both limits depend on the current level and may be missing; the log lines below print a
    // missing one as -1.
    const std::optional<int32_t> coolDown = _config.GetInterstitialAdCoolDown(level, PresetType::Normal);
    const std::optional<int32_t> replayNeeded = _config.GetInterstitialAdReplayCount(level, PresetType::Normal);
    // _lastShowTime is set when an ad closes, so the time spent watching does not count towards
    // the cool-down.
    const float sinceLast = GameTime() - _lastShowTime;
    Log::Info("{} CANSHOWAD cooldown {} >= {}", name, sinceLast, coolDown.value_or(-1));
    Log::Info("{} CANSHOWAD level replay {} >= {}", name, replayLevel, replayNeeded.value_or(-1));
    Log::Info("{} CANSHOWAD isLost {} {} >= {}", name, isLost ? "True" : "False", level, _config.interAdLoseLevelStart);
    Log::Info("{} CANSHOWAD day start {} >= {}", name, day, _config.interAdDayStart);
    Log::Info("{} CANSHOWAD replay count total {} >= {}", name, replayTotal, _config.replayCountFree);
    Log::Info("{} CANSHOWAD use replaycount level {}", name, _config.useReplayCountEachLevel ? "True" : "False");
    // A policy without a preset or a row for this level has no cool-down to keep: it refuses.
    if (!coolDown || !replayNeeded) return false;
    // Every condition must hold, and limits are inclusive: a cool-down of 60 is over at exactly
    // 60. A lost level has to reach a second start level as well. With interAdLevelStart 5 and
    // interAdLoseLevelStart 10, level 7 passes this part after a win but not after a loss. The
    // per-level replay count matters only when useReplayCountEachLevel is set.
    return AdPlacement::CanShowAd(source) && level >= _config.interAdLevelStart &&
           sinceLast >= static_cast<float>(*coolDown) && replayTotal >= _config.replayCountFree &&
           (!isLost || level >= _config.interAdLoseLevelStart) && day >= _config.interAdDayStart &&
           (!_config.useReplayCountEachLevel || replayLevel >= *replayNeeded);
}

Task<bool> Max_InterstitialAd::Show(std::string placement, std::string source) {
    return ShowLoaded(_task, std::move(placement), std::move(source));
}

void Max_InterstitialAd::OnLoaded(const MediationAdInfo& info) {
    AdEvents::Loaded(info, _sourceLoad, SinceLoadStart());
    // The next failure starts the back-off from its shortest wait again.
    _retryAttempt = 0;
}

void Max_InterstitialAd::OnLoadFailed(const MediationError& error) {
    AdEvents::LoadFailed("interstitial", error.mediatedNetworkMessage, error.loadFailureInfo, error.code, _sourceLoad,
                         SinceLoadStart());
    RetryLoad();
}

void Max_InterstitialAd::OnDisplayed(const MediationAdInfo& info) {
    (void)info;
    // OnHidden subtracts this from the time of closing to report how long the ad was open.
    _timeStartShowAd = GameTime();
}

void Max_InterstitialAd::OnClicked(const MediationAdInfo& info) { AdEvents::Clicked(info, _source); }

void Max_InterstitialAd::OnDisplayFailed(const MediationAdInfo& info, const MediationError& error) {
    (void)info, (void)error;
    // The waiting Show answers false. _lastShowTime stays untouched, so an ad that failed to
    // appear does not restart the cool-down.
    _task.TrySetResult(false);
    _source.reset();
}

void Max_InterstitialAd::OnHidden(const MediationAdInfo& info) {
    // The desktop's audio output survives an ad, so it needs no re-opening; the music starts afresh.
    if (SoundManager::HasInstance()) SoundManager::Instance().ResetOnInterAdHidden();
    _task.TrySetResult(true);
    // The cool-down that CanShowAd checks runs from here.
    _lastShowTime = GameTime();
    AdEvents::Completed(info, "done", GameTime() - _timeStartShowAd, _source);
    // Asks for the next ad now, so that it can be ready by the time the cool-down is over.
    Load("");
}

}  // namespace lf
