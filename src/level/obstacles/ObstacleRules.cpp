/*
 * Holds stateless arithmetic for obstacle hit points and tire counts.
 */
#include "level/obstacles/ObstacleRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace lf {

float ApplyObstacleDamage(float hp, float damage) {
    // The negated test also catches NaN, which then counts as 1.
    if (!(damage > 0)) damage = 1;
    return std::max(hp - damage, 0.0f);
}

std::string ObstacleHpText(float hp) { return std::to_string(TruncToInt64(std::ceil(static_cast<double>(hp)))); }

int32_t KnockedTires(int32_t initial, float hp, float hpPerTire) {
    if (!(hpPerTire > 0)) return 0;
    // Rounding up keeps a damaged tire standing: 10 tires of 10 points with 85 left give 9
    // standing, 1 knocked off.
    const int64_t standing = TruncToInt64(std::ceil(hp / hpPerTire));  // in single precision, as gameplay is
    return static_cast<int32_t>(std::clamp<int64_t>(initial - standing, 0, initial));
}

int32_t ClampTireCount(int32_t wanted, int32_t templateCapacity) {
    return std::clamp(wanted, 1, std::max(templateCapacity, 1));
}

}  // namespace lf
