/*
 * Turns the facts of an ad's life into analytics events and hands them to the tracker, keeping no
 * state of its own. A load reports under one event name whether it succeeded or failed, while
 * clicks and completions have their own. Fields without a value are sent as null instead of being
 * left out, so the keys of an event stay the same.
 */
#include "services/ads/AdEvents.h"

#include "sdk/ads/IAdMediation.h"
#include "services/analytics/TallyhubManager.h"

namespace lf {
namespace {

using P = TallyhubManager;

// Keeps an absent text apart from an empty one: the first becomes null, the second stays a string.
Json OrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

}  // namespace

void AdEvents::Loaded(const MediationAdInfo& info, const std::optional<std::string>& placement, float loadTime) {
    // is_load is 1 here and 0 in LoadFailed; the nine keys are otherwise the same, with both error
    // fields null on success.
    P::Track(
        "ad_request",
        {P::Param("ad_format", info.adFormat), P::Param("ad_platform", "Max"), P::Param("ad_network", info.networkName),
         P::Param("ad_unit_id", info.adUnitId), P::Param("placement", OrNull(placement)), P::Param("is_load", 1),
         P::Param("error_type", Json()), P::Param("error_code", Json()), P::Param("load_time", loadTime)});
}

void AdEvents::LoadFailed(const char* format, const std::optional<std::string>& network, const std::string& errorType,
                          const std::string& errorCode, const std::optional<std::string>& placement, float loadTime) {
    // No ad info exists for a failed load, so the format comes from the caller and the unit id is
    // null.
    P::Track("ad_request",
             {P::Param("ad_format", format), P::Param("ad_platform", "Max"), P::Param("ad_network", OrNull(network)),
              P::Param("ad_unit_id", Json()), P::Param("placement", OrNull(placement)), P::Param("is_load", 0),
              P::Param("error_type", errorType), P::Param("error_code", errorCode), P::Param("load_time", loadTime)});
}

void AdEvents::Clicked(const MediationAdInfo& info, const std::optional<std::string>& placement) {
    P::Track("ad_click", {P::Param("ad_format", info.adFormat), P::Param("ad_platform", "Max"),
                          P::Param("ad_network", info.networkName), P::Param("ad_unit_id", info.adUnitId),
                          P::Param("placement", OrNull(placement))});
}

void AdEvents::Completed(const MediationAdInfo& info, const char* endType, float duration,
                         const std::optional<std::string>& placement) {
    // The end type and duration are passed through as the caller gives them; nothing is measured
    // here.
    P::Track("ad_complete", {P::Param("ad_format", info.adFormat), P::Param("ad_platform", "Max"),
                             P::Param("ad_network", info.networkName), P::Param("ad_unit_id", info.adUnitId),
                             P::Param("end_type", endType), P::Param("duration_ad", duration),
                             P::Param("placement", OrNull(placement))});
}

}  // namespace lf
