#pragma once
// The damage a projectile carries: its base damage, the volley's damage multiplier and the factor gates apply.
#include "engine/scene/Component.h"

namespace lf {

class ProjectileDamage : public Component {
public:
    float damageMultiplier = 1;
    float projectileHealth = 1;  // the base damage of one hit
    float gateHitMultiplier = 1;

    // The damage of one hit: base times the multiplier (a negative multiplier counts as 0).
    float FloatDamage() const;
    // FloatDamage to the nearest whole number (halves to even), at least 1.
    int Damage() const;
};

}  // namespace lf
