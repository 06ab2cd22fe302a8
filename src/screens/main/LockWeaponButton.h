#pragma once
// The endless-mode weapon lock: shows whether the squad keeps its weapon through pickups, the weapon's icon and
// level, and toggles the lock on a tap.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/GameEvents.h"

namespace lf {

class Button;
class Text;

class LockWeaponButton : public Component {
public:
    Ref<SceneObject> lockObj, unlockObj;
    Ref<Text> weaponLevelText;
    Ref<Text> weaponIcon;
    std::vector<std::string> weaponSprites;  // by weapon index (glyphs)

    void Refresh();
    void OnClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnWeapon(OnWeaponChange&) { Refresh(); }

    int _textRequestVersion = 0;
};

}  // namespace lf
