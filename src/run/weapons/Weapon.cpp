/*
 * Shows or hides one weapon model and plays its effect on request, if one is set.
 */
#include "run/weapons/Weapon.h"

#include "engine/scene/ParticleSystem.h"

namespace lf {

void Weapon::SetActive(bool active, bool effect) {
    Owner().SetActive(active);
    if (active && effect)
        if (ParticleSystem* particles = damageEffect.Get()) particles->Play();
}

}  // namespace lf
