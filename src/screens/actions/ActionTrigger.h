#pragma once
// How every screen raises a UI action for the one action handler: the static entries, and the component of a
// button whose click raises its configured action.
#include <any>
#include <initializer_list>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/events/GameEvents.h"

namespace lf {

class Button;

struct ActionParameter {
    std::string key;
    std::any value;
};

class ActionTrigger : public Component {
public:
    ActionType _actionType = ActionType::Setting;

    // Raises the action without parameters.
    static void Action(ActionType type);
    // Raises the action with its own map of the pairs (a later pair of the same key wins), so that a queued
    // event still carries them when it runs.
    static void Action(ActionType type, std::initializer_list<ActionParameter> parameters);

private:
    void OnEnable() override;
    void OnClicked() { Action(_actionType); }

    bool _registered = false;
};

}  // namespace lf
