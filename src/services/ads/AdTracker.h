#pragma once
// Turns every paid ad impression into one ImpressionData and fans it out: an "ad_impression" event to the
// event analytics, the conversion plug-in's ad revenue, and every receiver of sendRevenueEvent.
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "foundation/singletons/MonoSingleton.h"
#include "services/ads/ImpressionData.h"

namespace lf {

struct MediationAdInfo;

class AdTracker : public MonoSingleton<AdTracker> {
public:
    static constexpr const char* USD_KEY = "USD";
    static constexpr const char* ADMOB = "admob";

    Signal<const ImpressionData&> sendRevenueEvent;

    // `rawData` is the service's information on the ad, or null when it sent something else; `place` is the
    // game's source (none for banners and app-open ads). `format` is not used.
    static void TrackAdImpression(const MediationAdInfo* rawData, const std::optional<std::string>& place,
                                  const std::string& format);
    static ImpressionData CreateImpression(MediationNetwork platform, std::string adNetwork, double revenue,
                                           std::string currency, std::string adUnit, std::string adFormat,
                                           std::string placement, std::string place);
    void Send(const ImpressionData& data);

protected:
    void OnStart() override {
        MonoSingleton::OnStart();
        Owner().KeepAcrossLoads();
    }
};

}  // namespace lf
