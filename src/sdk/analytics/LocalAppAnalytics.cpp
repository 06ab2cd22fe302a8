/*
 * Turns each analytics event into one JSON object and hands it to the SentLog. Events pass only
 * while collection is switched on, and it starts switched off, so
 * SetAnalyticsCollectionEnabled(true) has to come before the first LogEvent that should be
 * recorded. User properties are not held back by that switch.
 */
#include "sdk/analytics/LocalAppAnalytics.h"

#include "engine/data/Json.h"
#include "sdk/SentLog.h"

namespace lf {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavilableMissing:
            return "UnavilableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumeration, such as a cast integer.
    return "UnavailableOther";
}

Task<DependencyStatus> LocalAppAnalytics::CheckAndFixDependencies() {
    co_await NextFrame();
    co_return DependencyStatus::Available;
}

void LocalAppAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!_collecting) return;
    Json values = Json::MakeObject();
    for (const AnalyticsParameter& parameter : parameters) {
        Json value;
        if (const auto* text = std::get_if<std::string>(&parameter.value))
            value = *text;
        else if (const auto* whole = std::get_if<int64_t>(&parameter.value))
            value = *whole;
        else
            value = std::get<double>(parameter.value);
        // A repeated name is sent again; the record keeps each one apart.
        std::string key = parameter.name;
        while (values.Contains(key)) key += "'";
        // Three parameters named "level" end up under "level", "level'" and "level''".
        values.Set(key, std::move(value));
    }
    SentLog::Record("app_analytics", name, std::move(values));
}

void LocalAppAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    // The property's own name becomes the key, as in {"tier": "gold"}, while the entry name is
    // fixed; an event called "user_property" would be recorded under the same entry name.
    SentLog::Record("app_analytics", "user_property", Json::MakeObject({{name, value}}));
}

}  // namespace lf
