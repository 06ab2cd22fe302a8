/*
 * Moves each particle system of the weapon to the muzzle and emits its count there; an index
 * outside the table does nothing.
 */
#include "run/effects/MuzzleFlashes.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace lf {

void MuzzleFlashes::Play(int weaponIndex, Vec3 muzzle, Vec3 direction) {
    if (weaponIndex < 0 || static_cast<size_t>(weaponIndex) >= byWeapon.size()) return;
    const Quat along = LookRotation(direction, Vec3(0, 1, 0));
    for (const Emitter& emitter : byWeapon[static_cast<size_t>(weaponIndex)]) {
        ParticleSystem* system = emitter.particle.Get();
        if (!system) continue;
        // The systems are shared between shots, so the place is set before each emission.
        system->Tf().SetPositionAndRotation(muzzle, along);
        system->Emit(emitter.count);
    }
}

}  // namespace lf
