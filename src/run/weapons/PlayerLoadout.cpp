/*
 * Passes weapon and effect requests on to the referenced components. Each method checks its
 * reference first, so a missing one means no action or a default result.
 */
#include "run/weapons/PlayerLoadout.h"

#include "engine/scene/ParticleSystem.h"
#include "run/weapons/WeaponController.h"

namespace lf {

void PlayerLoadout::SetWeapon(int32_t index, bool effect) {
    if (WeaponController* weapons = controller.Get()) weapons->SetWeapon(index, effect);
}

int32_t PlayerLoadout::WeaponIndex() const {
    WeaponController* weapons = controller.Get();
    // Without a controller the index is 0, the same fallback that the volley sound uses.
    return weapons ? weapons->CurrentWeaponIndex() : 0;
}

Transform* PlayerLoadout::FirePos() const {
    WeaponController* weapons = controller.Get();
    // Null makes FireVolley pass this soldier over.
    return weapons ? weapons->FirePos() : nullptr;
}

void PlayerLoadout::PlayAddPlayer() {
    if (ParticleSystem* particles = addplayer.Get()) particles->Play();
}

}  // namespace lf

namespace lf {

void PlayerLoadout::PlayUpgrade(UpgradeType type) {
    // Every type other than Damage and FireRate ends at revenueUp.
    const Ref<ParticleSystem>& effect = type == UpgradeType::Damage     ? damageUp
                                        : type == UpgradeType::FireRate ? fireRateUp
                                                                        : revenueUp;
    if (ParticleSystem* particles = effect.Get()) particles->Play();
}

}  // namespace lf
