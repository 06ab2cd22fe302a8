#pragma once
// The mobile-attribution wrapper: starts the service, keeps the install's conversion data (where the player
// came from) in the store, turns it into the "ua_" common properties of the event analytics, hands it on to
// the attribution-cost service, and reports every paid ad impression as ad revenue.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/data/Json.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

namespace sdk {
struct Config;
}
struct ImpressionData;

class AppsflyerManager : public MonoSingleton<AppsflyerManager> {
public:
    static constexpr const char* CONVERSION_DATA_KEY = "AF_ConversionData";

    // Carries the conversion dictionary, a JSON object.
    Signal<const Json&> onConversionDataReceived;
    // None until known.
    std::optional<Json> conversionData;

    // The raw text last accepted in this world; empty until stored data is loaded or new data arrives.
    static std::string& s_currentConversionData();

    // Once only; later calls do nothing. The dev key is never logged.
    void Init(bool debugMode, const sdk::Config& config);
    bool IsInitialized() const { return _isInitialized; }

    void onConversionDataSuccess(const std::string& text);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

    void UpdateTallyhubProperties();
    void LogAdRevenue(const ImpressionData& data);
    void SendEvent(const std::string& eventName, const std::vector<std::pair<std::string, std::string>>& parameters);
    void SetCustomerId(const std::string& id);

protected:
    void OnStart() override;

private:
    std::string GetAFValue(const char* key) const;

    std::vector<std::pair<std::string, std::string>> s_eventValues;
    bool _isInitialized = false;
};

}  // namespace lf
