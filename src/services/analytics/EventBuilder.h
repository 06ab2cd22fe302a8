#pragma once
// The one way the game builds and sends an app-analytics event: a name and typed parameters, sent only once
// the app-analytics wrapper is ready (earlier events are lost).
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/analytics/IAppAnalytics.h"

namespace lf {

class EventBuilder {
public:
    static EventBuilder Create(std::string eventName);

    EventBuilder& Add(const std::string& key, double value);
    EventBuilder& Add(const std::string& key, const std::string& value);
    EventBuilder& Add(const std::string& key, const char* value) { return Add(key, std::string(value)); }
    EventBuilder& Add(const std::string& key, int64_t value);
    EventBuilder& Add(const std::string& key, int32_t value) { return Add(key, static_cast<int64_t>(value)); }
    EventBuilder& Add(const std::string& key, float value);
    void Push();

    static bool IsReady();
    bool IsParameterValid() const { return !_parameters.empty(); }
    const std::vector<AnalyticsParameter>& Parameters() const { return _parameters; }

private:
    EventBuilder& Append(const std::string& key, AnalyticsParameter parameter, const std::string& shown);

    std::string eventName;
    std::vector<AnalyticsParameter> _parameters;
};

}  // namespace lf
