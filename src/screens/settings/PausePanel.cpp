#include "screens/settings/PausePanel.h"

#include <string>

#include "screens/actions/ActionTrigger.h"

namespace lf {

void PausePanel::ToHome() {
    // TODO: with LifeManager::LifeEnabled(), open the lose warning for Home with SendToHomeEvent as its
    // continuation and close this panel; lives are off until the life manager exists.
    SendToHomeEvent();
}

void PausePanel::SendToHomeEvent() {
    using Key = ActionEvent::ParameterKey;
    ActionTrigger::Action(ActionType::Home, {{Key::SEND_EVENT, true},
                                             {Key::SHOW_AD, false},
                                             {Key::LOSE_STATE, true},
                                             {Key::SOURCE, std::string(HomeSource)}});
}

}  // namespace lf
