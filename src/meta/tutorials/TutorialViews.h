#pragma once
// Steps that the lessons on the main game panel share: showing their optional parts and fading their views.
#include <chrono>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace lf {

class CanvasGroup;
class Transform;

namespace tutorial_view {

inline void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Fades the group's alpha, linearly, from where it is; false when the group went before the end.
Task<bool> Fade(Ref<CanvasGroup> group, float to, std::chrono::milliseconds duration);
// Scales the transform to `to` on all axes, linearly; false when it went before the end.
Task<bool> Scale(Ref<Transform> transform, float to, std::chrono::milliseconds duration);

}  // namespace tutorial_view
}  // namespace lf
