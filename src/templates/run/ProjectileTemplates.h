#pragma once
// The squad's shots and what they end in: the projectile with its tracer and one glow per weapon, the burst
// manager with its emitters per weapon, the pooled puffs of used-up shots and lost soldiers, and the trail colours of
// the colour themes.
#include <vector>

#include "engine/core/Math.h"
#include "foundation/pools/PoolConfigData.h"

namespace lf {

class MuzzleFlashes;
class Transform;

inline constexpr const char* kProjectileTemplate = "Projectile";
inline constexpr const char* kProjectileExplosionsTemplate = "ProjectileExplodeManager";

// Registers the templates and the theme asset, and tells the pools the component type of each of their keys.
void RegisterProjectileTemplates();

// The pool rows of the projectile and of the pooled effects, for the pool configuration.
std::vector<PoolData> ProjectilePoolRows();

// The tracer colour of each weapon index in the first theme.
Color WeaponTracerColor(int weaponIndex);

// The squad's muzzle flashes under `parent`: for each weapon its own flash, in its own colour, and what flies
// out with the shot.
MuzzleFlashes& BuildMuzzleFlashes(Transform& parent);

}  // namespace lf
