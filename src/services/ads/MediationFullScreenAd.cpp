/*
 * Carries what full-screen ads have in common, from event routing to retries. LoadEvent connects
 * the service's events to virtual handlers that the derived classes fill in. ShowLoaded starts an
 * ad and waits on a completion owned by the derived class, whose handlers must complete it or the
 * show stays unanswered. A failed load comes back through RetryLoad.
 */
#include "services/ads/MediationFullScreenAd.h"

#include <algorithm>
#include <cmath>

#include "sdk/Sdk.h"
#include "services/ads/AdTracker.h"

namespace lf {
namespace {

constexpr int32_t kMostBackOffPower = 6;
constexpr const char* kFirstSource = "start_game";

}  // namespace

MediationFullScreenAd::MediationFullScreenAd(PlacementType type, MediationFormat format, const lf::AdConfig& config,
                                             std::string adUnitId)
    : AdPlacement(type, config, adUnitId), _id(std::move(adUnitId)), _format(format) {}

void MediationFullScreenAd::LoadEvent() {
    MediationEvents& events = Sdk::Ads().Events(_format);
    // Wraps a handler so that it runs for this ad unit alone. `rest` passes on further arguments,
    // such as the error of displayFailed, and the call through the member pointer reaches the
    // derived class's override.
    auto mine = [this](auto handler) {
        return [this, handler](const MediationAdInfo& info, const auto&... rest) {
            if (info.adUnitId == _id) (this->*handler)(info, rest...);
        };
    };
    _subscriptions.Add(events.loaded, mine(&MediationFullScreenAd::OnLoaded));
    // This event carries the ad unit as a plain string instead of an ad info, so the wrapper does
    // not fit it.
    _subscriptions.Add(events.loadFailed, [this](const std::string& unit, const MediationError& error) {
        if (unit == _id) OnLoadFailed(error);
    });
    _subscriptions.Add(events.displayed, mine(&MediationFullScreenAd::OnDisplayed));
    _subscriptions.Add(events.clicked, mine(&MediationFullScreenAd::OnClicked));
    _subscriptions.Add(events.revenuePaid, mine(&MediationFullScreenAd::OnRevenuePaid));
    if (_format == MediationFormat::Rewarded)
        _subscriptions.Add(events.rewardReceived, mine(&MediationFullScreenAd::OnRewardReceived));
    _subscriptions.Add(events.hidden, mine(&MediationFullScreenAd::OnHidden));
    _subscriptions.Add(events.displayFailed, mine(&MediationFullScreenAd::OnDisplayFailed));
    _source = kFirstSource;
    _sourceLoad = kFirstSource;
}

bool MediationFullScreenAd::IsLoaded(const std::string& placement) {
    (void)placement;
    return Sdk::Ads().IsReady(_format, _id);
}

void MediationFullScreenAd::Load(const std::string& placement) {
    if (IsLoaded(placement)) return;
    Sdk::Ads().Load(_format, _id);
    // Set only when a request goes out; SinceLoadStart then gives the handlers the load time to
    // report.
    _loadTimeStart = GameTime();
}

Task<bool> MediationFullScreenAd::ShowLoaded(CompletionSource<bool>& completion, std::string placement,
                                             std::string source) {
    if (!IsLoaded(placement)) co_return false;
    // Each show needs a fresh completion, in place before the service is called, since its events
    // complete it. The local copy keeps this show waiting on its own result even if the member is
    // replaced later.
    completion = CompletionSource<bool>();
    CompletionSource<bool> running = completion;
    _source = source;
    _sourceLoad = source;
    Sdk::Ads().Show(_format, _id, placement);
    co_return co_await running;
}

void MediationFullScreenAd::RetryLoad() {
    // Counting comes first, so the shortest wait is 2 seconds, not 1. The count may pass 6 but the
    // exponent may not: a tenth failure in a row still waits 64 seconds.
    ++_retryAttempt;
    ReloadAfter(Seconds(std::pow(2.0, std::min(kMostBackOffPower, _retryAttempt))));
}

void MediationFullScreenAd::OnRevenuePaid(const MediationAdInfo& info) {
    AdTracker::TrackAdImpression(&info, _source, info.adFormat);
    // _source now stays empty until the next show sets it, while _sourceLoad keeps its value.
    _source.reset();
}

}  // namespace lf
