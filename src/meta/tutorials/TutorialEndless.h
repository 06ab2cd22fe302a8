#pragma once
// The first endless run's intro on the main game panel: the soldier tells the player to go as far as they can,
// then shows the way back to the levels. The screen takes no input while he talks.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace lf {

class CanvasGroup;
class Text;

class TutorialEndless : public Component {
public:
    static constexpr const char* StartLine = "Go as far as you can and beat your best record!";
    static constexpr const char* SwitchLine = "Switch back anytime!";

    Ref<CanvasGroup> cg;
    Ref<SceneObject> soldier, rectLock, buttonNormal;
    Ref<Text> content;
    std::string start = StartLine;
    std::string swithText = SwitchLine;

    // Completes when the intro has been said and its view put away.
    Task<> SetUp();
    Task<> Talk(std::string text);
};

}  // namespace lf
