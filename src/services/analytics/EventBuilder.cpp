/*
 * Gathers typed parameters under one event name and hands them to the SDK in Push. Readiness is
 * checked at each Add and again in Push, so a parameter added too early is missing even if the
 * event itself goes out later.
 */
#include "services/analytics/EventBuilder.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "services/analytics/FirebaseAnalysticManager.h"

namespace lf {
namespace {

// Space reserved up front to spare reallocations, not a limit.
constexpr size_t kUsualParameters = 25;

}  // namespace

EventBuilder EventBuilder::Create(std::string eventName) {
    EventBuilder builder;
    builder.eventName = std::move(eventName);
    builder._parameters.reserve(kUsualParameters);
    Log::Info("Firebase:Create: {}", builder.eventName);
    return builder;
}

bool EventBuilder::IsReady() {
    FirebaseAnalysticManager* manager = FirebaseAnalysticManager::Current();
    return manager && manager->IsReady();
}

// All Add overloads end here. The shown text is only for the log; the parameter carries the typed
// value.
EventBuilder& EventBuilder::Append(const std::string& key, AnalyticsParameter parameter, const std::string& shown) {
    try {
        if (!IsReady()) return *this;
        Log::Info("Firebase:------ ADD: {} {}", key, shown);
        _parameters.push_back(std::move(parameter));
    } catch (const std::exception&) {
        // A builder never fails its caller.
    }
    return *this;
}

EventBuilder& EventBuilder::Add(const std::string& key, double value) {
    return Append(key, {key, value}, fmt::format("{}", value));
}

EventBuilder& EventBuilder::Add(const std::string& key, const std::string& value) {
    return Append(key, {key, value}, value);
}

EventBuilder& EventBuilder::Add(const std::string& key, int64_t value) {
    return Append(key, {key, value}, std::to_string(value));
}

EventBuilder& EventBuilder::Add(const std::string& key, float value) {
    // Widened for sending, while the log shows the float's own shorter form.
    return Append(key, {key, static_cast<double>(value)}, fmt::format("{}", value));
}

void EventBuilder::Push() {
    try {
        if (!IsReady()) return;
        Sdk::AppAnalytics().LogEvent(eventName, _parameters);
        if (!_parameters.empty()) {
            Log::Info("Firebase:---------------------push2: {} {}", eventName, _parameters.size());
            // Pushing the same builder again would otherwise repeat these parameters.
            _parameters.clear();
        } else {
            Log::Info("Firebase:---------------------push1: {}", eventName);
        }
    } catch (const std::exception&) {
        // A builder never fails its caller.
    }
}

}  // namespace lf
