/*
 * Shows a rewarded video and tells the waiting caller whether the reward was earned. The reward
 * event merely sets _isRewarded; the answer is given when the video closes, through OnReward or
 * OnShowRewardFailed. Both complete _onRewarded, on which Show waits. The game is paused on
 * display and resumed on either outcome.
 */
#include "services/ads/Max_RewardedAd.h"

#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "services/ads/AdEvents.h"

namespace lf {
namespace {

constexpr const char* kName = "RewardedAd";

}  // namespace

Max_RewardedAd::Max_RewardedAd(const lf::AdConfig& config, std::string adUnitId)
    : MediationFullScreenAd(PlacementType::RewardedAd, MediationFormat::Rewarded, config, std::move(adUnitId)) {}

bool Max_RewardedAd::CanShowAd(const std::string& source) {
    return _config.IsAdEnable(PlacementType::RewardedAd) && AdPlacement::CanShowAd(source);
}

Task<bool> Max_RewardedAd::Show(std::string placement, std::string source) {
    // A reward left over from an earlier video must not count for this one.
    _isRewarded = false;
    return ShowLoaded(_onRewarded, std::move(placement), std::move(source));
}

void Max_RewardedAd::OnLoaded(const MediationAdInfo& info) {
    Log::Info("{} OnRewardedAdLoadedEvent ", kName);
    _retryAttempt = 0;
    AdEvents::Loaded(info, _sourceLoad, SinceLoadStart());
}

void Max_RewardedAd::OnLoadFailed(const MediationError& error) {
    Log::Info("{} OnRewardedAdLoadFailedEvent {} {}", kName, error.code, error.message);
    AdEvents::LoadFailed("video_rewarded", std::nullopt, error.code, error.code, _sourceLoad, SinceLoadStart());
    RetryLoad();
}

void Max_RewardedAd::OnDisplayed(const MediationAdInfo& info) {
    (void)info;
    Log::Info("{} OnRewardedAdDisplayedEvent ", kName);
    PauseAllAudio(true);
    Time::SetTimeScale(0);
    // The time scale is 0 from here on, so the duration is taken from unscaled time. OnHidden must
    // read the same clock.
    _timeStartShowAd = static_cast<float>(Time::UnscaledTime());
}

void Max_RewardedAd::OnClicked(const MediationAdInfo& info) { AdEvents::Clicked(info, _sourceLoad); }

void Max_RewardedAd::OnRewardReceived(const MediationAdInfo& info) {
    (void)info;
    Log::Info("{} OnRewardedAdReceivedRewardEvent ", kName);
    // The caller is not answered yet, because the video is still open.
    _isRewarded = true;
}

void Max_RewardedAd::OnHidden(const MediationAdInfo& info) {
    Log::Info("{} OnRewardedAdHiddenEvent ", kName);
    Resume();
    const float duration = static_cast<float>(Time::UnscaledTime()) - _timeStartShowAd;
    // A video closed before its reward event is reported as "quit".
    AdEvents::Completed(info, _isRewarded ? "done" : "quit", duration, _sourceLoad);
    // The next video is requested before the caller gets its answer, so loading is under way when
    // the caller goes on.
    Load("");
    if (_isRewarded) {
        _isRewarded = false;
        OnReward();
    } else {
        OnShowRewardFailed();
    }
}

void Max_RewardedAd::OnDisplayFailed(const MediationAdInfo& info, const MediationError& error) {
    (void)info, (void)error;
    Log::Info("{} OnRewardedAdFailedToDisplayEvent ", kName);
    // OnDisplayed may not have run in this case; resuming then sets the normal state once more.
    OnShowRewardFailed();
}

void Max_RewardedAd::Resume() {
    PauseAllAudio(false);
    // The scale becomes 1 whatever it was before the video.
    Time::SetTimeScale(1);
}

void Max_RewardedAd::OnReward() {
    Log::Info("{} onRewarded ", kName);
    Resume();
    _onRewarded.TrySetResult(true);
}

void Max_RewardedAd::OnShowRewardFailed() {
    Log::Info("{} OnShowRewardFailed ", kName);
    Resume();
    _onRewarded.TrySetResult(false);
    _source = "";
}

}  // namespace lf
