#include "services/ads/Max_RewardedAd.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "services/ads/AdEvents.h"
#include "services/ads/AdTracker.h"

namespace lf {
namespace {

constexpr int32_t kMostBackOffPower = 6;
constexpr const char* kName = "RewardedAd";

}  // namespace

Max_RewardedAd::Max_RewardedAd(const lf::AdConfig& config, std::string adUnitId)
    : AdPlacement(PlacementType::RewardedAd, config, adUnitId), _id(std::move(adUnitId)) {}

void Max_RewardedAd::LoadEvent() {
    MediationEvents& events = Sdk::Ads().Events(MediationFormat::Rewarded);
    _subscriptions.Add(events.loaded, [this](const MediationAdInfo& info) {
        if (info.adUnitId == _id) OnLoaded(info);
    });
    _subscriptions.Add(events.loadFailed, [this](const std::string& unit, const MediationError& error) {
        if (unit == _id) OnLoadFailed(error);
    });
    _subscriptions.Add(events.displayed, [this](const MediationAdInfo& info) {
        if (info.adUnitId == _id) OnDisplayed(info);
    });
    _subscriptions.Add(events.clicked, [this](const MediationAdInfo& info) {
        if (info.adUnitId == _id) OnClicked(info);
    });
    _subscriptions.Add(events.revenuePaid, [this](const MediationAdInfo& info) {
        if (info.adUnitId == _id) OnRevenuePaid(info);
    });
    _subscriptions.Add(events.rewardReceived, [this](const MediationAdInfo& info) {
        if (info.adUnitId == _id) OnRewardReceived(info);
    });
    _subscriptions.Add(events.hidden, [this](const MediationAdInfo& info) {
        if (info.adUnitId == _id) OnHidden(info);
    });
    _subscriptions.Add(events.displayFailed, [this](const MediationAdInfo& info, const MediationError& error) {
        if (info.adUnitId == _id) OnDisplayFailed(info, error);
    });
    _source = "start_game";
    _sourceLoad = "start_game";
}

bool Max_RewardedAd::IsLoaded(const std::string& placement) {
    (void)placement;
    return Sdk::Ads().IsReady(MediationFormat::Rewarded, _id);
}

void Max_RewardedAd::Load(const std::string& placement) {
    if (IsLoaded(placement)) return;
    Sdk::Ads().Load(MediationFormat::Rewarded, _id);
    _loadTimeStart = GameTime();
}

bool Max_RewardedAd::CanShowAd(const std::string& source) {
    return _config.IsAdEnable(PlacementType::RewardedAd) && AdPlacement::CanShowAd(source);
}

Task<bool> Max_RewardedAd::Show(std::string placement, std::string source) {
    if (!IsLoaded(placement)) co_return false;
    _onRewarded = CompletionSource<bool>();
    CompletionSource<bool> running = _onRewarded;
    _source = source;
    _sourceLoad = source;
    _isRewarded = false;
    Sdk::Ads().Show(MediationFormat::Rewarded, _id, placement);
    co_return co_await running;
}

void Max_RewardedAd::OnLoaded(const MediationAdInfo& info) {
    Log::Info("{} OnRewardedAdLoadedEvent ", kName);
    _retryAttempt = 0;
    AdEvents::Loaded(info, _sourceLoad, GameTime() - _loadTimeStart);
}

void Max_RewardedAd::OnLoadFailed(const MediationError& error) {
    Log::Info("{} OnRewardedAdLoadFailedEvent {} {}", kName, error.code, error.message);
    AdEvents::LoadFailed("video_rewarded", std::nullopt, error.code, error.code, _sourceLoad,
                         GameTime() - _loadTimeStart);
    ++_retryAttempt;
    ReloadAfter(Seconds(std::pow(2.0, std::min(kMostBackOffPower, _retryAttempt))));
}

void Max_RewardedAd::OnDisplayed(const MediationAdInfo& info) {
    (void)info;
    Log::Info("{} OnRewardedAdDisplayedEvent ", kName);
    PauseAllAudio(true);
    Time::SetTimeScale(0);
    _timeStartShowAd = static_cast<float>(Time::UnscaledTime());
}

void Max_RewardedAd::OnClicked(const MediationAdInfo& info) { AdEvents::Clicked(info, _sourceLoad); }

void Max_RewardedAd::OnRevenuePaid(const MediationAdInfo& info) {
    AdTracker::TrackAdImpression(&info, _source, info.adFormat);
    _source.reset();
}

void Max_RewardedAd::OnRewardReceived(const MediationAdInfo& info) {
    (void)info;
    Log::Info("{} OnRewardedAdReceivedRewardEvent ", kName);
    _isRewarded = true;
}

void Max_RewardedAd::OnHidden(const MediationAdInfo& info) {
    Log::Info("{} OnRewardedAdHiddenEvent ", kName);
    Resume();
    const float duration = static_cast<float>(Time::UnscaledTime()) - _timeStartShowAd;
    AdEvents::Completed(info, _isRewarded ? "done" : "quit", duration, _sourceLoad);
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
    OnShowRewardFailed();
}

void Max_RewardedAd::Resume() {
    PauseAllAudio(false);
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
