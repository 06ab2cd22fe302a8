#pragma once
// The weapon models a soldier carries, one per weapon index, of which exactly the current one is shown.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class Weapon;

class WeaponController : public Component {
public:
    std::vector<Ref<Weapon>> allWeapons;  // by weapon index

    int32_t CurrentWeaponIndex() const { return _currentWeaponIndex; }
    Weapon* CurrentWeapon() const { return _currentWeapon.Get(); }
    // The muzzle of the current weapon, or null.
    Transform* FirePos() const;

    // Clamps the index to the weapon range and shows that model alone; without a model for it the current
    // weapon stays.
    void SetWeapon(int32_t index, bool effect);

private:
    Ref<Weapon> _currentWeapon;
    int32_t _currentWeaponIndex = 0;
};

}  // namespace lf
