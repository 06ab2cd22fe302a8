#pragma once
// Unlimited periods of resources: per type, the local time at which it ends.
#include <cstdint>
#include <map>
#include <string_view>

#include "engine/data/DateTime.h"
#include "foundation/save/ResourceType.h"
#include "foundation/save/SaveData.h"

namespace lf {

class ResourceInfData : public SaveRecord<ResourceInfData> {
public:
    std::map<ResourceType, DateTime> timeInfRes;

    std::string Key() const override { return "ResourceInfData"; }
    void Init() override {}

    // The type has an end later than now.
    bool IsTimeInf(ResourceType type) const;
    // The stored end when it lies after `defaultTime`, else `defaultTime`.
    DateTime GetTimeInf(ResourceType type, const DateTime& defaultTime) const;
    // Extends a running period, or starts one now; saves. `source` is not used.
    void AddTimeInf(ResourceType type, int32_t minutes, std::string_view source = {});

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("timeInfRes", self.timeInfRes);
    }
};

}  // namespace lf
