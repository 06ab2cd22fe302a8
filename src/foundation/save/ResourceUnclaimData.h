#pragma once
// Rewards promised but not yet granted; the next start-up grants what is left.
#include <cstdint>
#include <map>
#include <string_view>

#include "foundation/save/ResourceType.h"
#include "foundation/save/SaveData.h"

namespace lf {

class ResourceUnclaimData : public SaveRecord<ResourceUnclaimData> {
public:
    std::map<ResourceType, int32_t> resouces;  // stored so spelt

    std::string Key() const override { return "ResourceUnclaimData"; }
    void Init() override {}

    int32_t Get(ResourceType type, int32_t defaultValue = 0) const;
    // Stores `total`, or 0 when negative; saves. `source` is not used.
    void Set(ResourceType type, int32_t total, int32_t defaultValue = 0, std::string_view source = {});
    void Add(ResourceType type, int32_t delta, int32_t defaultValue = 0, std::string_view source = {});

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("resouces", self.resouces);
    }
};

}  // namespace lf
