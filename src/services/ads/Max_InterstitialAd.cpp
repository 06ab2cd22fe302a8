#include "services/ads/Max_InterstitialAd.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "services/ads/AdEvents.h"
#include "services/ads/AdTracker.h"
#include "services/analytics/ProgressManager.h"
#include "shell/audio/SoundManager.h"

namespace lf {
namespace {

constexpr int32_t kMostBackOffPower = 6;

}  // namespace

Max_InterstitialAd::Max_InterstitialAd(const lf::AdConfig& config, std::string adUnitId)
    : AdPlacement(PlacementType::Interstitial, config, adUnitId), _id(std::move(adUnitId)) {}

void Max_InterstitialAd::LoadEvent() {
    MediationEvents& events = Sdk::Ads().Events(MediationFormat::Interstitial);
    _subscriptions.Add(events.loaded, [this](const MediationAdInfo& info) {
        if (info.adUnitId == _id) OnLoaded(info);
    });
    _subscriptions.Add(events.loadFailed, [this](const std::string& unit, const MediationError& error) {
        if (unit == _id) OnLoadFailed(unit, error);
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
    _subscriptions.Add(events.displayFailed, [this](const MediationAdInfo& info, const MediationError& error) {
        if (info.adUnitId == _id) OnDisplayFailed(info, error);
    });
    _subscriptions.Add(events.hidden, [this](const MediationAdInfo& info) {
        if (info.adUnitId == _id) OnHidden(info);
    });
    _source = "start_game";
    _sourceLoad = "start_game";
}

bool Max_InterstitialAd::IsLoaded(const std::string& placement) {
    (void)placement;
    return Sdk::Ads().IsReady(MediationFormat::Interstitial, _id);
}

void Max_InterstitialAd::Load(const std::string& placement) {
    if (IsLoaded(placement)) return;
    Sdk::Ads().Load(MediationFormat::Interstitial, _id);
    _loadTimeStart = GameTime();
}

bool Max_InterstitialAd::CanShowAd(const std::string& source) {
    const char* name = PlacementTypeName(_placementType).data();
    Log::Info("{} CANSHOWAD", name);
    ProgressManager& progress = ProgressManager::Instance();
    if (!progress.IsAd() || !_config.IsAdEnable(PlacementType::Interstitial)) return false;
    const bool isLost =
        !source.empty() && (source.find("lose") != std::string::npos || source.find("replay") != std::string::npos);
    const int32_t level = progress.GetCurrentLevel();
    const int32_t day = progress.GetCurrentDay();
    const int32_t replayTotal = progress.GetReplayCountTotal();
    const int32_t replayLevel = progress.GetReplayCountShowAd();
    const std::optional<int32_t> coolDown = _config.GetInterstitialAdCoolDown(level, PresetType::Normal);
    const std::optional<int32_t> replayNeeded = _config.GetInterstitialAdReplayCount(level, PresetType::Normal);
    const float sinceLast = GameTime() - _lastShowTime;
    Log::Info("{} CANSHOWAD cooldown {} >= {}", name, sinceLast, coolDown.value_or(-1));
    Log::Info("{} CANSHOWAD level replay {} >= {}", name, replayLevel, replayNeeded.value_or(-1));
    Log::Info("{} CANSHOWAD isLost {} {} >= {}", name, isLost ? "True" : "False", level, _config.interAdLoseLevelStart);
    Log::Info("{} CANSHOWAD day start {} >= {}", name, day, _config.interAdDayStart);
    Log::Info("{} CANSHOWAD replay count total {} >= {}", name, replayTotal, _config.replayCountFree);
    Log::Info("{} CANSHOWAD use replaycount level {}", name, _config.useReplayCountEachLevel ? "True" : "False");
    // A policy without a preset or a row for this level has no cool-down to keep: it refuses.
    if (!coolDown || !replayNeeded) return false;
    return AdPlacement::CanShowAd(source) && level >= _config.interAdLevelStart &&
           sinceLast >= static_cast<float>(*coolDown) && replayTotal >= _config.replayCountFree &&
           (!isLost || level >= _config.interAdLoseLevelStart) && day >= _config.interAdDayStart &&
           (!_config.useReplayCountEachLevel || replayLevel >= *replayNeeded);
}

Task<bool> Max_InterstitialAd::Show(std::string placement, std::string source) {
    if (!IsLoaded(placement)) co_return false;
    _task = CompletionSource<bool>();
    CompletionSource<bool> running = _task;
    _source = source;
    _sourceLoad = source;
    Sdk::Ads().Show(MediationFormat::Interstitial, _id, placement);
    co_return co_await running;
}

void Max_InterstitialAd::OnLoaded(const MediationAdInfo& info) {
    AdEvents::Loaded(info, _sourceLoad, GameTime() - _loadTimeStart);
    _retryAttempt = 0;
}

void Max_InterstitialAd::OnLoadFailed(const std::string& adUnitId, const MediationError& error) {
    (void)adUnitId;
    ++_retryAttempt;
    AdEvents::LoadFailed("interstitial", error.mediatedNetworkMessage, error.loadFailureInfo, error.code, _sourceLoad,
                         GameTime() - _loadTimeStart);
    ReloadAfter(Seconds(std::pow(2.0, std::min(kMostBackOffPower, _retryAttempt))));
}

void Max_InterstitialAd::OnDisplayed(const MediationAdInfo& info) {
    (void)info;
    _timeStartShowAd = GameTime();
}

void Max_InterstitialAd::OnClicked(const MediationAdInfo& info) { AdEvents::Clicked(info, _source); }

void Max_InterstitialAd::OnRevenuePaid(const MediationAdInfo& info) {
    AdTracker::TrackAdImpression(&info, _source, info.adFormat);
    _source.reset();
}

void Max_InterstitialAd::OnDisplayFailed(const MediationAdInfo& info, const MediationError& error) {
    (void)info, (void)error;
    _task.TrySetResult(false);
    _source.reset();
}

void Max_InterstitialAd::OnHidden(const MediationAdInfo& info) {
    // The desktop's audio output survives an ad, so it needs no re-opening; the music starts afresh.
    if (SoundManager::HasInstance()) SoundManager::Instance().ResetOnInterAdHidden();
    _task.TrySetResult(true);
    _lastShowTime = GameTime();
    AdEvents::Completed(info, "done", GameTime() - _timeStartShowAd, _source);
    Load("");
}

}  // namespace lf
