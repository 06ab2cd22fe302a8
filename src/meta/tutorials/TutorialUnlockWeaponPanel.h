#pragma once
// The two stops of the weapon lesson: the pickups ahead, then the weapon lock. Each stop is its own panel and
// closes through its own control once the soldier has finished talking.
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class CanvasGroup;
class Text;

class TutorialUnlockWeaponPanel : public Panel {
public:
    static constexpr const char* FirstText = "Look! A stronger Level 2 weapon! Grab it!";
    static constexpr const char* LockText = "Lock it to keep your best weapon! Unlock to collect new weapons.";

    Ref<CanvasGroup> cg;
    Ref<SceneObject> soldier, rectLock, lockButton, buttonClose;
    Ref<Text> content;

    // The first stop: the nearest three pickups.
    Task<> SetUp();
    // The second stop: the fourth pickup and the lock button.
    Task<> SetUp2();
    Task<> Talk(std::string text);

private:
    Task<> Open(bool second);
};

}  // namespace lf
