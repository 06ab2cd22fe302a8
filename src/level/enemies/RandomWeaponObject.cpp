/*
 * Draws one listed model at random on each enable and deactivates the rest; a null entry is
 * skipped but can still be drawn, showing nothing.
 */
#include "level/enemies/RandomWeaponObject.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace lf {

void RandomWeaponObject::SetData(int index) {
    for (size_t i = 0; i < weapons.size(); ++i)
        if (SceneObject* weapon = weapons[i].Get()) weapon->SetActive(static_cast<int>(i) == index);
}

void RandomWeaponObject::OnEnable() {
    if (weapons.empty()) return;
    SetData(Random::World().Range(0, static_cast<int32_t>(weapons.size())));
}

}  // namespace lf
