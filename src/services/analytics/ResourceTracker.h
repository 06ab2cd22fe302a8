/*
 * Declares a tracker with two event handlers, one for earned and one for spent resources, beside
 * static Earn and Spend calls that take the same kind of facts as plain values and need no
 * instance.
 */
#pragma once
// Reports every currency or item earned and spent to both analytics services.
#include <cstdint>
#include <string>

#include "foundation/events/GameEvents.h"
#include "foundation/save/ResourceType.h"
#include "services/analytics/Tracker.h"

namespace lf {

class ResourceTracker : public Tracker {
public:
    // "currency", "item" or "booster".
    static const char* GetResourceCategory(ResourceType type);

    void Init() override;
    void Dispose() override;
    void Start() override {}

    void OnResourceEarned(ResourceEarnEvent& event);
    void OnResourceSpent(ResourceSpendEvent& event);
    static void Earn(ResourceType type, int32_t level, const std::string& value, const std::string& balance,
                     const std::string& source, const std::string& group, const std::string& placementDetail);
    static void Spend(ResourceType type, int32_t level, const std::string& value, const std::string& balance,
                      const std::string& source, const std::string& placementDetail, const std::string& reason);

    // A registered tracker gets Dispose() twice, first from TrackerManager::OnDestroy and then
    // from here, so Dispose() must tolerate a second call.
    ~ResourceTracker() override { Dispose(); }
};

}  // namespace lf
