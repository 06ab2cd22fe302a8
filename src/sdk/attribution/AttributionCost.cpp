/*
 * Obtains the attribution id through an adapter found in the same object tree and records it.
 * StartTracking climbs to the root, searches down from there and stores the id when the adapter
 * calls back; the bridge only keeps and records a flag.
 */
#include "sdk/attribution/AttributionCost.h"

#include "engine/scene/SceneObject.h"
#include "sdk/SentLog.h"

namespace lf {

void CostAttributionTracking::StartTracking(std::function<void()> onTracked) {
    if (_tracking) return;
    _tracking = true;
    SceneObject* root = &Owner();
    while (root->ParentObject()) root = root->ParentObject();
    auto* adapter = root->GetInChildren<AttributionIdAdapter>(true);
    if (!adapter) return;
    // The adapter may answer late, so the callback holds a Ref and checks it instead of using a
    // raw this.
    Ref<CostAttributionTracking> self(this);
    adapter->CheckAndGetAttributionID([self, onTracked = std::move(onTracked)](const std::string& id) {
        CostAttributionTracking* tracking = self.Get();
        if (!tracking || id.empty()) return;
        tracking->_attributionId = id;
        SentLog::Record("attribution_cost", "attribution_id", Json::MakeObject({{"id", id}}));
        if (onTracked) onTracked();
    });
}

void CostAnalyticsBridge::SetAnalyticsInitialized(bool initialized) {
    _initialized = initialized;
    SentLog::Record("attribution_cost", "analytics_initialized", Json::MakeObject({{"initialized", initialized}}));
}

}  // namespace lf
