/*
 * Prepares the home page and starts a level from its play button. SetUp hands the owners of the
 * function buttons to GameEventHandler and sets the play button's state from the current level's
 * difficulty, which PlayButton also does whenever it is enabled.
 */
#include "screens/home/HomePanel.h"

#include "foundation/config/Global.h"
#include "run/flow/MainController.h"
#include "run/match/GameEventHandler.h"
#include "screens/hud/BaseSlideButton.h"
#include "services/analytics/PlayerDataTracker.h"
#include "shell/ui/panels/PanelManager.h"
#include "shell/ui/states/ObjectStateHandler.h"

namespace lf {

void HomePanel::SetUp() {
    std::vector<Ref<SceneObject>> buttons;
    // Empty references are dropped, so the list handed over can be shorter than functionButtons.
    for (const Ref<BaseSlideButton>& button : functionButtons)
        if (button) buttons.emplace_back(button->Owner());
    GameEventHandler::SetFunctionsButton(std::move(buttons));
    if (buttonPlayStateHandle) buttonPlayStateHandle->SetState(Global::GetDiffLevel(Global::CurrentMainLevel()));
    Show();
}

void HomePanel::OnPlayButtonClicked() { OnPlay().Forget(); }

Task<> HomePanel::OnPlay() {
    PlayerDataTracker::SetPlayType("home");
    if (!MainController::HasInstance()) co_return;
    const bool started = co_await MainController::Instance().StartLevel(true);
    // The panels are closed only when StartLevel reports success, so a start that did not happen
    // leaves the home screen open.
    if (started)
        if (PanelManager* panels = PanelManager::Instance()) panels->CloseAll();
}

void PlayButton::OnEnable() {
    if (!_stateHandler) _stateHandler = Ref<StateHandler>(Get<StateHandler>());
    if (_stateHandler) _stateHandler->SetState(Global::GetDiffLevel(Global::CurrentMainLevel()));
}

}  // namespace lf
