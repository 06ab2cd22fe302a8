#pragma once
// The warning that a win streak ends, with its replay or quit button. No screen fills it.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/GameEvents.h"

namespace lf {

class WinStreakWarning : public Component {
public:
    Ref<SceneObject> replayButton, quitButton;

    void SetData(ActionType actionType);
};

}  // namespace lf
