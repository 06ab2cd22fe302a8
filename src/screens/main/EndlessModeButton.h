#pragma once
// The switch to endless mode on the main game panel, shown once it is unlocked: beyond a level or after enough
// runs, with endless mode switched on and enough days since the first start. The first time it shows, it
// presents itself with the endless-mode hint.
#include "engine/core/Ref.h"
#include "screens/hud/BaseSlideButton.h"

namespace lf {

class MainGamePanel;

// Unlike the other feature buttons it has no switch of its own (eventEnable): endless mode's is enough.
class EndlessModeButton : public BaseSlideButton {
public:
    static constexpr const char* TutorialKey = "TUTORIAL_ENDLESS_MODE";

    Ref<MainGamePanel> mainGamePanel;

    EndlessModeButton();
    void SetData() override;
    bool IsValidCondition() override;
    // The rule itself, for the level, the runs played and the days since the first start.
    static bool Unlocked(int32_t level, int32_t playIndex, int32_t day, int32_t levelUnlock, int32_t playCountUnlock,
                         int32_t dayUnlock, bool enabled);
};

}  // namespace lf
