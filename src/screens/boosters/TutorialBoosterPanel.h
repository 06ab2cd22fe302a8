#pragma once
// The booster hint: a mask over the screen with a hole on the booster's button.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class TutorialBoosterPanel : public Panel {
public:
    Ref<RectTransform> mask;

    void SetUp(RectTransform& target) {
        SetMask(target);
        Show();
    }
    void SetMask(RectTransform& target) {
        if (mask) mask->SetPosition(target.Position());
    }
};

}  // namespace lf
