#pragma once
// The attribution-cost library as components of an object template: its attribution tracking asks an adapter
// (a component the game supplies on the same template) for the attribution service's device id, and its
// analytics bridge is told when the app-analytics service can be used. This local build of the library
// records what it learns in the SentLog under "attribution_cost" and sends nothing.
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace lf {

// What the game implements so that the library can learn the attribution service's device id.
class AttributionIdAdapter : public Component {
public:
    // Calls `callback` with the id once one is found.
    virtual void CheckAndGetAttributionID(std::function<void(const std::string& id)> callback) = 0;
};

class CostAttributionTracking : public Component {
public:
    // Asks the template's adapter for the device id; `onTracked` (may be empty) runs once it is known.
    void StartTracking(std::function<void()> onTracked);
    const std::string& AttributionId() const { return _attributionId; }
    bool Tracking() const { return _tracking; }

private:
    std::string _attributionId;
    bool _tracking = false;
};

class CostAnalyticsBridge : public Component {
public:
    void SetAnalyticsInitialized(bool initialized);
    bool AnalyticsInitialized() const { return _initialized; }

private:
    bool _initialized = false;
};

}  // namespace lf
