/*
 * Enabling the row builds a new option for its type and paints the stored state; a tap flips the
 * option first, then repaints from what it reports.
 */
#include "screens/settings/SettingToggle.h"

#include "engine/scene/SceneObject.h"
#include "shell/ui/states/StateHandler.h"

namespace lf {

void SettingToggle::OnEnable() {
    _option = SettingOptionFactory::GetOption(_type);
    UpdateView();
}

void SettingToggle::UpdateView() {
    // Null when the type is outside the known kinds.
    if (!_option) return;
    if (StateHandler* state = Owner().Get<StateHandler>()) state->SetState(_option->IsTriggered() ? 1 : 0);
}

void SettingToggle::Trigger() {
    if (!_option) return;
    _option->Trigger();
    UpdateView();
}

}  // namespace lf
