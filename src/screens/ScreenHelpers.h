#pragma once
// Small steps that every screen takes on the optional objects of its layout: a missing one is skipped.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace lf {

inline void SetShown(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

inline void SetLabel(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace lf
