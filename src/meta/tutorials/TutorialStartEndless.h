#pragma once
// The hint that endless mode is unlocked, on the main game panel the first time its endless-mode button shows:
// the soldier announces the new mode, then a hand points at the button, which stays pointed at until the panel
// is replaced.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace lf {

class CanvasGroup;
class Text;

class TutorialStartEndless : public Component {
public:
    static constexpr const char* WinLine = "Great job! Endless Mode is unlocked!";
    static constexpr const char* AfterWinLine = "A new challenge is ready! Endless Mode!";
    static constexpr const char* TapLine = "Tap here to switch modes!";
    // The level reached by winning the first one: there the unlock follows a win.
    static constexpr int WinLevel = 2;

    Ref<CanvasGroup> cg;
    Ref<SceneObject> soldier, rectLock, hand;
    Ref<Text> content;
    std::string startWin = WinLine;
    std::string startAfterWin = AfterWinLine;
    std::string tapButton = TapLine;

    // Completes once the hand is shown and the screen takes input again; the view stays.
    Task<> SetUp();
    Task<> Talk(std::string text);
};

}  // namespace lf
