#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace lf {
namespace {

// Calls `visit` with each enabled group from `object` up, until one ignores its parents.
template <typename Visit>
void ForEachGroup(const SceneObject& object, Visit visit) {
    for (const SceneObject* at = &object; at; at = at->ParentObject()) {
        for (Component* component : at->Components()) {
            auto* group = dynamic_cast<CanvasGroup*>(component);
            if (!group || !group->IsActiveAndEnabled()) continue;
            visit(*group);
            if (group->ignoreParentGroups) return;
        }
    }
}

}  // namespace

bool CanvasGroup::InteractableAt(const SceneObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { interactable = interactable && group.interactable; });
    return interactable;
}

}  // namespace lf
