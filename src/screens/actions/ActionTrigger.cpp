/*
 * Turns static calls and button clicks into action events raised through EventManager; a click
 * takes the parameterless overload with the component's configured type.
 */
#include "screens/actions/ActionTrigger.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "foundation/events/EventManager.h"

namespace lf {

void ActionTrigger::Action(ActionType type) {
    ActionEvent event;
    event.actionType = type;
    EventManager::Raise(event);
}

void ActionTrigger::Action(ActionType type, std::initializer_list<ActionParameter> parameters) {
    auto map = std::make_shared<ActionEvent::Parameters>();
    for (const ActionParameter& parameter : parameters) (*map)[parameter.key] = parameter.value;
    ActionEvent event;
    event.actionType = type;
    event.parameters = std::move(map);
    EventManager::Raise(event);
}

void ActionTrigger::OnEnable() {
    // Enabling can repeat and nothing here disconnects, so the flag keeps one click from raising
    // the action twice. Without a Button it stays false and the next enabling looks again.
    if (_registered) return;
    if (Button* button = Owner().Get<Button>()) {
        button->onClick.Connect<ActionTrigger>(this, &ActionTrigger::OnClicked);
        _registered = true;
    }
}

}  // namespace lf
