/*
 * Finds reward items by scanning the table from the front, by id or by resource type. The pointer
 * returned leads into itemEntities, so it must not be kept across changes to that vector.
 */
#include "foundation/save/ItemTable.h"

#include <algorithm>

namespace lf {

const ItemEntity* ItemTable::GetItem(std::string_view id) const {
    const auto found =
        std::find_if(itemEntities.begin(), itemEntities.end(), [&](const ItemEntity& item) { return item.id == id; });
    return found == itemEntities.end() ? nullptr : &*found;
}

const ItemEntity* ItemTable::GetItemEntity(ResourceType resourceType) const {
    const auto found = std::find_if(itemEntities.begin(), itemEntities.end(),
                                    [&](const ItemEntity& item) { return item.resourceType == resourceType; });
    return found == itemEntities.end() ? nullptr : &*found;
}

}  // namespace lf
