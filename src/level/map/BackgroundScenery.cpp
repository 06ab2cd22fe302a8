/*
 * Switches the referenced scenery object on and off along with this component, skipping an empty
 * reference.
 */
#include "level/map/BackgroundScenery.h"

#include "engine/scene/SceneObject.h"

namespace lf {

void BackgroundScenery::OnEnable() {
    if (SceneObject* shown = scenery.Get()) shown->SetActive(true);
}

void BackgroundScenery::OnDisable() {
    if (SceneObject* shown = scenery.Get()) shown->SetActive(false);
}

}  // namespace lf
