#pragma once
// The local stand-in of the mobile-attribution service. Once started it delivers, a moment later, the text of
// the conversion file it was given (or reports that there is none), and records revenue, events and the
// customer id in the SentLog under "attribution". It has a device id from its start on.
#include <string>

#include "engine/core/Task.h"
#include "sdk/attribution/IAttribution.h"

namespace lf {

class LocalAttribution : public IAttribution {
public:
    static constexpr auto kAnswerDelay = std::chrono::milliseconds(400);

    explicit LocalAttribution(std::string conversionFile) : _conversionFile(std::move(conversionFile)) {}

    void SetDebugLogging(bool enabled) override { _debug = enabled; }
    void OnInAppEventResponse(std::function<void(int)> listener) override { _onInAppResponse = std::move(listener); }
    void OnRequestResponse(std::function<void(int)> listener) override { _onRequestResponse = std::move(listener); }
    void Start(const std::string& devKey, const std::string& appId, AttributionListener listener) override;
    Json ParseConversionData(const std::string& text) const override;
    void LogAdRevenue(const std::string& monetizationNetwork, uint64_t mediationNetwork, const std::string& currency,
                      double revenue, const AttributionValues& values) override;
    void SendEvent(const std::string& name, const AttributionValues& values) override;
    void SetCustomerUserId(const std::string& id) override;
    std::string DeviceId() const override { return _deviceId; }
    void Log(const std::string& method, const std::string& text) override;

    bool Started() const { return _started; }

private:
    Task<> DeliverConversionData();

    std::string _conversionFile;
    AttributionListener _listener;
    std::function<void(int)> _onInAppResponse, _onRequestResponse;
    std::string _deviceId;
    bool _debug = false;
    bool _started = false;
};

}  // namespace lf
