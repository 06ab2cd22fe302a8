/*
 * A base of 3 with a multiplier of 1.5 gives 4.5, which Damage rounds to 4.
 */
#include "run/projectiles/ProjectileDamage.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace lf {

float ProjectileDamage::FloatDamage() const { return projectileHealth * std::max(damageMultiplier, 0.0f); }

int ProjectileDamage::Damage() const { return std::max(RoundToInt(FloatDamage()), 1); }

}  // namespace lf
