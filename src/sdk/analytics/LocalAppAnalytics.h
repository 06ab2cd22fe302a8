#pragma once
// The local stand-in of the app-analytics service: its dependencies are always available, and every event and
// user property goes to the SentLog under "app_analytics" instead of leaving the machine.
#include "sdk/analytics/IAppAnalytics.h"

namespace lf {

class LocalAppAnalytics : public IAppAnalytics {
public:
    Task<DependencyStatus> CheckAndFixDependencies() override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    bool Collecting() const { return _collecting; }

private:
    bool _collecting = false;
};

}  // namespace lf
