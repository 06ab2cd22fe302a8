#pragma once
// The warning of stars at stake when a level is left, with or without a running quest. No screen fills it.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace lf {

class Text;

class EventWarning : public Component {
public:
    Ref<SceneObject> contentNormal, contentQuest, questObject;
    Ref<Text> amountStar;

    void SetData(int amount, bool activeQuest);
};

}  // namespace lf
