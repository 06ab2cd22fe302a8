/*
 * Each change of state hides the whole list, shows the chosen entry, then hands the state to
 * handlers below.
 */
#include "shell/ui/states/ObjectStateHandler.h"

namespace lf {

void ObjectStateHandler::SetState(int status) {
    if (status == _currentState) return;
    _currentState = status;
    // Hiding comes first, so an object listed for both states 0 and 2 ends up visible in either.
    for (const Ref<SceneObject>& object : objs)
        if (SceneObject* live = object.Get()) live->SetActive(false);
    if (status >= 0 && static_cast<size_t>(status) < objs.size())
        if (SceneObject* shown = objs[static_cast<size_t>(status)].Get()) shown->SetActive(true);
    if (!_withChildren) return;
    std::vector<StateHandler*> below;
    Owner().GetAllInChildren<StateHandler>(below, true);
    for (StateHandler* handler : below)
        if (handler != this && handler->group == group) handler->SetState(status);
}

}  // namespace lf
