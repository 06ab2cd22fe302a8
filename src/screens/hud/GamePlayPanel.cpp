/*
 * Hands one state value to each bound bar and settles the booster row before the panel is shown.
 */
#include "screens/hud/GamePlayPanel.h"

#include "engine/ui/RectTransform.h"
#include "foundation/config/Global.h"
#include "shell/ui/states/StateHandler.h"

namespace lf {

void GamePlayPanel::SetUp(int diff) {
    for (const Ref<StateHandler>& state : {botState, topState, coinState})
        if (state) state->SetState(diff);
    if (boosterGroup) boosterGroup->Owner().SetActive(Global::CurrentMainLevel() > 1);
    Show();
}

}  // namespace lf
