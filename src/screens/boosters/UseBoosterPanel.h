#pragma once
// The notice that a booster is in use.
#include "engine/core/Ref.h"
#include "foundation/save/ResourceType.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class Text;

class UseBoosterPanel : public Panel {
public:
    Ref<Text> imageIcon, des, boosterName;

    void SetData(ResourceType) { Show(); }
};

}  // namespace lf
