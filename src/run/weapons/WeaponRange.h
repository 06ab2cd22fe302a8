#pragma once
// Weapon indices run from 0 to WEAPON_INDEX_MAX everywhere; every setter clamps to that range.
#include <algorithm>
#include <cstdint>

#include "level/map/ConstValue.h"

namespace lf {

using ConstValue::WEAPON_INDEX_MAX;
inline constexpr int32_t kWeaponCount = WEAPON_INDEX_MAX + 1;

inline int32_t ClampWeaponIndex(int32_t index) { return std::clamp(index, 0, WEAPON_INDEX_MAX); }

}  // namespace lf
