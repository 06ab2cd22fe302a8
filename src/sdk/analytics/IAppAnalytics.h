#pragma once
// The app-analytics service as the game uses it: a check of its dependencies at start-up, a collection
// switch, events with typed parameters, and user properties.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Task.h"

namespace lf {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavilableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

const char* DependencyStatusName(DependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

class IAppAnalytics {
public:
    virtual ~IAppAnalytics() = default;

    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace lf
