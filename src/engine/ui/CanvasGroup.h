#pragma once
// Fades, locks or lets the pointer through a whole subtree at once. Groups multiply down the hierarchy until one
// that ignores its parents.
#include "engine/scene/Component.h"

namespace lf {

class SceneObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // False when a group on `object` or above it is not interactable.
    static bool InteractableAt(const SceneObject& object);
};

}  // namespace lf
