#pragma once
// The warning that leaving the level now loses it. Continue runs its opener's step; Close runs it too, as the
// warning always did, while the layout's back button only closes, so that a player can back out.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/GameEvents.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class Button;
class RectTransform;

class LoseWarningPanel : public Panel {
public:
    static constexpr float PageAwayX = 1000;

    std::function<void()> actionContinue;
    Ref<SceneObject> replayButton, quitButton;
    std::vector<Ref<RectTransform>> eventFailRect;
    std::vector<Ref<Button>> buttons;

    void SetUp(ActionType actionType);
    void SetButton(bool active);
    void OnCloseButtonClicked() { OnContinueButtonClicked(); }
    void OnContinueButtonClicked();
    // Closes without going on.
    void OnBackButtonClicked() { Close(); }

private:
    int _currentIndex = 0, _maxIndex = 0;
    std::vector<Ref<RectTransform>> _currentEvent;
};

}  // namespace lf
