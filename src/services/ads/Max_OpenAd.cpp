/*
 * Loads and shows the app-open ad and limits how often it appears. Readiness is asked of the
 * service each time instead of being kept in a flag. LoadEvent must be called first, since its
 * hidden handler starts the cool-down that CanShowAd checks. Nothing here loads a new ad after a
 * close or a failure, so the caller has to call Load again.
 */
#include "services/ads/Max_OpenAd.h"

#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "services/ads/AdTracker.h"
#include "services/analytics/ProgressManager.h"

namespace lf {

Max_OpenAd::Max_OpenAd(const lf::AdConfig& config, std::string adUnitId)
    : AdPlacement(PlacementType::OpenAd, config, adUnitId), _id(std::move(adUnitId)) {}

void Max_OpenAd::LoadEvent() {
    MediationEvents& events = Sdk::Ads().Events(MediationFormat::AppOpen);
    _subscriptions.Add(events.hidden, [this](const MediationAdInfo& info) {
        if (info.adUnitId == _id) _lastShowTime = GameTime();
    });
    _subscriptions.Add(events.revenuePaid, [this](const MediationAdInfo& info) {
        if (info.adUnitId == _id) AdTracker::TrackAdImpression(&info, std::nullopt, info.adFormat);
    });
}

bool Max_OpenAd::IsLoaded(const std::string& placement) {
    (void)placement;
    return Sdk::Ads().IsReady(MediationFormat::AppOpen, _id);
}

void Max_OpenAd::Load(const std::string& placement) {
    if (!IsLoaded(placement)) Sdk::Ads().Load(MediationFormat::AppOpen, _id);
}

bool Max_OpenAd::CanShowAd(const std::string& source) {
    ProgressManager& progress = ProgressManager::Instance();
    if (!progress.IsAd() || !_config.IsAdEnable(PlacementType::OpenAd)) return false;
    const int32_t level = progress.GetCurrentLevel();
    // Counted from the last close: with openAdCoolDown 30 and an ad closed at 100, the next is
    // allowed from 130 on.
    const float sinceLast = GameTime() - _lastShowTime;
    Log::Info("{} >= {}", level, _config.openAdLevelStart);
    Log::Info("{} >= {}", sinceLast, _config.openAdCoolDown);
    return AdPlacement::CanShowAd(source) && level >= _config.openAdLevelStart &&
           sinceLast >= static_cast<float>(_config.openAdCoolDown);
}

Task<bool> Max_OpenAd::Show(std::string placement, std::string source) {
    (void)source;
    // The policy is not checked here, only readiness; the caller asks CanShowAd beforehand.
    if (!IsLoaded(placement)) co_return false;
    Sdk::Ads().Show(MediationFormat::AppOpen, _id, placement);
    co_return true;
}

}  // namespace lf
