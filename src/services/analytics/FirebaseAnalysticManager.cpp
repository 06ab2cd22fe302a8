/*
 * Turns one paid ad impression into revenue events and, for three kinds of format, a plain count
 * event. LogAdRevenue chooses the event names from the ad format and passes each to SendRevenue,
 * which attaches the same fields every time, so the events differ in name only. Both go through
 * EventBuilder and neither checks the ready flag.
 */
#include "services/analytics/FirebaseAnalysticManager.h"

#include <algorithm>

#include "sdk/Sdk.h"
#include "sdk/analytics/IAppAnalytics.h"
#include "services/ads/ImpressionData.h"
#include "services/analytics/EventBuilder.h"

namespace lf {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

void FirebaseAnalysticManager::Init() {
    isReady = true;
    Sdk::AppAnalytics().SetAnalyticsCollectionEnabled(true);
}

void FirebaseAnalysticManager::LogAdRevenue(const ImpressionData& data, int32_t level, bool round) {
    (void)round;
    const std::string levelText = std::to_string(level);
    const std::string mode = "Tracking_Level";
    SendRevenue("ad_revenue_sdk", mode, data, levelText);
    SendRevenue("ad_impression", mode, data, levelText);
    const std::string format = Lower(data.adFormat);
    if (Has(format, OPEN_AD) || Has(format, NATIVE_AD))
        SendRevenue("vx_openad_native_revenue", mode, data, levelText);
    else if (Has(format, REWARDED_VIDEO))
        SendRevenue("ad_reward_ggcamp", mode, data, levelText);
    // The order decides when a format holds several words: "Rewarded_Interstitial" is counted as
    // ADS_INTERSTITIAL, since "inter" is tested before "reward". A native format matches no branch
    // and gets no count event.
    if (Has(format, OPEN_AD))
        EventBuilder::Create("ADS_OPEN").Push();
    else if (Has(format, INTER_AD))
        EventBuilder::Create("ADS_INTERSTITIAL").Push();
    else if (Has(format, REWARDED_VIDEO))
        EventBuilder::Create("ADS_REWARD").Push();
}

void FirebaseAnalysticManager::SendRevenue(const std::string& eventName, const std::string& trackingMode,
                                           const ImpressionData& impressionData, const std::string& levelAndRound) {
    EventBuilder::Create(eventName)
        .Add("ad_platform", std::string(MediationNetworkName(impressionData.platform)))
        .Add("ad_network", impressionData.adNetwork)
        .Add("ad_unit_name", impressionData.adUnit)
        .Add("ad_format", impressionData.adFormat)
        .Add("placement", impressionData.place)
        .Add("currency", impressionData.currencyCode)
        .Add("value", impressionData.revenue)
        .Add("level_mode", trackingMode)
        .Add("level", levelAndRound)
        .Push();
}

}  // namespace lf
