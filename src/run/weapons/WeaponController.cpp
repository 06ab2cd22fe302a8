/*
 * Shows a soldier's model for the current index and remembers it, so that FirePos can give its
 * muzzle.
 */
#include "run/weapons/WeaponController.h"

#include <algorithm>

#include "run/weapons/Weapon.h"
#include "run/weapons/WeaponRange.h"

namespace lf {

Transform* WeaponController::FirePos() const {
    Weapon* weapon = _currentWeapon.Get();
    return weapon ? weapon->FirePos() : nullptr;
}

void WeaponController::SetWeapon(int32_t index, bool effect) {
    _currentWeaponIndex = ClampWeaponIndex(index);
    for (size_t i = 0; i < allWeapons.size(); ++i) {
        Weapon* weapon = allWeapons[i].Get();
        if (!weapon) continue;
        const bool active = static_cast<int32_t>(i) == _currentWeaponIndex;
        weapon->SetActive(active, effect);
        // An empty slot does not get here, so FirePos keeps giving the earlier weapon's muzzle
        // though the index has moved on.
        if (active) _currentWeapon = allWeapons[i];
    }
}

}  // namespace lf
