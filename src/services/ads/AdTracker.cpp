/*
 * Reports ad impressions along two routes. TrackAdImpression builds a record from the service's
 * information, logs the analytics event in every case, and passes the record on as revenue only if
 * it names an ad network. Send takes a finished record straight to the signal.
 */
#include "services/ads/AdTracker.h"

#include "sdk/ads/IAdMediation.h"
#include "services/analytics/TallyhubManager.h"
#include "services/attribution/TiktokManager.h"

namespace lf {

// Only fills the record and sends nothing; the caller passes it on.
ImpressionData AdTracker::CreateImpression(MediationNetwork platform, std::string adNetwork, double revenue,
                                           std::string currency, std::string adUnit, std::string adFormat,
                                           std::string placement, std::string place) {
    ImpressionData data;
    data.platform = platform;
    data.adNetwork = std::move(adNetwork);
    data.revenue = revenue;
    data.currencyCode = std::move(currency);
    data.adUnit = std::move(adUnit);
    data.adFormat = std::move(adFormat);
    data.placement = std::move(placement);
    data.place = std::move(place);
    return data;
}

void AdTracker::TrackAdImpression(const MediationAdInfo* rawData, const std::optional<std::string>& place,
                                  const std::string& format) {
    (void)format;
    ImpressionData data;
    // A missing place becomes an empty string in the record, while the event below sends null for
    // it.
    if (rawData)
        data = CreateImpression(MediationNetwork::ApplovinMax, rawData->networkName, rawData->revenue, USD_KEY,
                                rawData->adUnitId, rawData->adFormat, rawData->placement, place.value_or(""));
    using P = TallyhubManager;
    // Without the service's information the record is empty, the place included.
    P::Track("ad_impression",
             {P::Param("ad_format", rawData ? Json(data.adFormat) : Json()),
              P::Param("ad_platform", static_cast<uint64_t>(data.platform)),
              P::Param("ad_network", rawData ? Json(data.adNetwork) : Json()),
              P::Param("ad_unit_id", rawData ? Json(data.adUnit) : Json()),
              P::Param("placement", rawData && place ? Json(*place) : Json()), P::Param("value", data.revenue),
              P::Param("is_show", 1), P::Param("error_type", Json()), P::Param("error_code", Json())});
    // Stops records without a network name, among them those built without service information,
    // from counting as revenue; the event has already gone out.
    if (data.adNetwork.empty()) return;
    // The plug-in and the tracker may each be absent, so they are checked separately and one still
    // gets the record without the other.
    if (TiktokManager* plugin = TiktokManager::Current()) plugin->TrackAdImpression(data);
    if (AdTracker* tracker = AdTracker::Current(); tracker && !tracker->sendRevenueEvent.Empty())
        tracker->sendRevenueEvent(data);
}

// Raises the signal alone: no analytics event, no plug-in call and no check of the network name.
void AdTracker::Send(const ImpressionData& data) {
    if (!sendRevenueEvent.Empty()) sendRevenueEvent(data);
}

}  // namespace lf
