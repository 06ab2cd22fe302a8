#pragma once
// The weapon holder on each soldier: the models it carries and the small effects it plays when the squad is
// upgraded or the soldier joins.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/save/UpgradeType.h"

namespace lf {

class ParticleSystem;
class WeaponController;

class PlayerLoadout : public Component {
public:
    Ref<WeaponController> controller;
    Ref<ParticleSystem> damageUp, fireRateUp, revenueUp, addplayer;

    void SetWeapon(int32_t index, bool effect);
    int32_t WeaponIndex() const;
    // The muzzle of the weapon in hand, or null.
    Transform* FirePos() const;
    void PlayAddPlayer();
    // The effect of the upgrade's type: damageUp, fireRateUp or revenueUp.
    void PlayUpgrade(UpgradeType type);
};

}  // namespace lf
