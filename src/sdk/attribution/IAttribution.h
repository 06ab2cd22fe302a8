#pragma once
// The mobile-attribution service: started with the app's keys, it tells where the install came from (its
// conversion data, a JSON text) and takes ad revenue, events and the customer id.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"

namespace lf {

struct AttributionListener {
    std::function<void(const std::string& conversionData)> onConversionDataSuccess;
    std::function<void(const std::string& error)> onConversionDataFail;
    std::function<void(const std::string& attributionData)> onAppOpenAttribution;
    std::function<void(const std::string& error)> onAppOpenAttributionFailure;
};

using AttributionValues = std::vector<std::pair<std::string, std::string>>;

class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void SetDebugLogging(bool enabled) = 0;
    // Status codes of the service's requests: in-app events, and every other request.
    virtual void OnInAppEventResponse(std::function<void(int statusCode)> listener) = 0;
    virtual void OnRequestResponse(std::function<void(int statusCode)> listener) = 0;
    virtual void Start(const std::string& devKey, const std::string& appId, AttributionListener listener) = 0;
    // The conversion text as a dictionary; an object, empty when the text is not one.
    virtual Json ParseConversionData(const std::string& text) const = 0;
    // `mediationNetwork` is the service's own numbering of mediation platforms.
    virtual void LogAdRevenue(const std::string& monetizationNetwork, uint64_t mediationNetwork,
                              const std::string& currency, double revenue, const AttributionValues& values) = 0;
    virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    // The service's id of this device; empty until it has one.
    virtual std::string DeviceId() const = 0;
    // A line for the service's own log.
    virtual void Log(const std::string& method, const std::string& text) = 0;
};

}  // namespace lf
