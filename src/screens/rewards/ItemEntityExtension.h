#pragma once
// The big picture of an item, as the reward cells show it: the sprite asset named by the item's big icon.
#include "engine/core/Task.h"
#include "engine/ui/Sprite.h"

namespace lf {

struct ItemEntity;

class ItemEntityExtension {
public:
    // Null for a missing item or a name that no sprite asset answers.
    static Task<SpritePtr> LoadBigIcon(const ItemEntity* entity);
};

}  // namespace lf
