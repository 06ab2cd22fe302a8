/*
 * Binds the object's own button to one fixed replay action.
 */
#include "screens/actions/ReplayButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "screens/actions/ActionTrigger.h"

namespace lf {

void ReplayButton::Replay() {
    using Key = ActionEvent::ParameterKey;
    // The source is wrapped in std::string because the value is a std::any: a bare const char*
    // would be stored as a pointer, and an any_cast to std::string would fail.
    ActionTrigger::Action(
        ActionType::Replay,
        {{Key::SEND_EVENT, true}, {Key::SHOW_AD, true}, {Key::LOSE_STATE, true}, {Key::SOURCE, std::string(Source)}});
}

void ReplayButton::OnEnable() {
    if (button) return;  // the click handler is registered on the first enabling only
    if (Button* own = Owner().Get<Button>()) {
        button = Ref<Button>(*own);
        own->onClick.Connect([] { Replay(); });
    }
}

}  // namespace lf
