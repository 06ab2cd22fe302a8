/*
 * Looks up an item's big sprite by name; a load that throws is logged and ends in null like one
 * that finds nothing, so callers must handle null.
 */
#include "screens/rewards/ItemEntityExtension.h"

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "foundation/save/ItemTable.h"

namespace lf {

Task<SpritePtr> ItemEntityExtension::LoadBigIcon(const ItemEntity* entity) {
    if (!entity || entity->bigIcon.empty()) co_return nullptr;
    try {
        if (SpritePtr* sprite = Assets::Load<SpritePtr>(entity->bigIcon)) co_return *sprite;
    } catch (const std::exception& error) {
        Log::Error("no big icon \"{}\": {}", entity->bigIcon, error.what());
    }
    co_return nullptr;
}

}  // namespace lf
