#pragma once
// An in-run panel of three state-driven bars and a booster row that shows from level 2 on. Nothing opens it.
#include "engine/core/Ref.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class RectTransform;
class StateHandler;

class GamePlayPanel : public Panel {
public:
    Ref<RectTransform> boosterGroup;
    Ref<StateHandler> botState, topState, coinState;

    void SetUp(int diff);
};

}  // namespace lf
