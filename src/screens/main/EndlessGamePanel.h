#pragma once
// An endless-mode pre-run panel with its own start, the way back to the levels and the weapon lock. No screen
// opens it; the main game panel serves both modes.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class CanvasGroup;
class Text;

class EndlessGamePanel : public Panel {
public:
    static constexpr Color LockedTint{1, 235.0f / 255, 4.0f / 255, 1};

    Ref<CanvasGroup> startView, gameView;
    Ref<Text> weaponLockIcon;
    std::string lockedWeaponIcon = "\U0001F512", unlockedWeaponIcon = "\U0001F513";

    void SetUp();
    void OnStartGameButtonClicked();
    void OnNormalModeClicked();
    void OnLockWeaponClicked();
    void RefreshWeaponLock();

private:
    Task<> ShowGameView();

    bool _started = false;
};

}  // namespace lf
