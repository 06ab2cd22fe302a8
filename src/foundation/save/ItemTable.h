#pragma once
// The table that names rewards: each item's id, its resource type and its icons. A configuration asset
// loaded by the name "ItemTable"; the built-in reward strings use the resource type names as ids.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/save/ResourceType.h"

namespace lf {

struct ItemEntity {
    std::string id;
    ResourceType resourceType = ResourceType::None;
    std::string itemIcon;
    std::string bigIcon;
    std::string multiRewardIcon;
};

// One line of a reward: what, how many, and for a chest the reward string it stands for.
struct RewardEntity {
    const ItemEntity* item = nullptr;
    int32_t value = 0;
    std::string description;
    std::string reward;
};

class ItemTable {
public:
    static constexpr const char* AssetKey = "ItemTable";

    std::vector<ItemEntity> itemEntities;

    // The first entry with exactly this id, or null.
    const ItemEntity* GetItem(std::string_view id) const;
    // The first entry of this type, or null.
    const ItemEntity* GetItemEntity(ResourceType resourceType) const;
};

}  // namespace lf
