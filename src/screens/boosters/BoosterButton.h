#pragma once
// A booster's button, with the hint arrow that points at it.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "foundation/save/ResourceType.h"

namespace lf {

class Text;
class UiImage;

class BoosterButton : public Component {
public:
    ResourceType boosterType = ResourceType::DamagePlus10Token;
    Ref<SceneObject> active, inActive;
    Ref<Text> iconImage;
    Ref<UiImage> bgActive, bgLock;
    Ref<Text> textLock;
    Ref<SceneObject> arrowHint;

    void ShowHint(bool show) {
        if (arrowHint) arrowHint->SetActive(show);
    }
};

}  // namespace lf
