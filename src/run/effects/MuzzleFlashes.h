#pragma once
// The flash at a muzzle when a soldier fires: a few shared particle systems for each weapon that emit where the
// shot leaves, turned along its flight, so that a squad of hundreds needs no effect of its own on every soldier.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class ParticleSystem;

class MuzzleFlashes : public Component {
public:
    struct Emitter {
        Ref<ParticleSystem> particle;  // none: skipped
        int count = 1;                 // particles per shot
    };

    std::vector<std::vector<Emitter>> byWeapon;  // by weapon index; an index without emitters shows nothing

    void Play(int weaponIndex, Vec3 muzzle, Vec3 direction);
};

}  // namespace lf
