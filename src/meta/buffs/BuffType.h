#pragma once
// The two timed buffs: more damage per second for the squad, more coins for every claim of a run.
#include <cstdint>

namespace lf {

enum class BuffType : int32_t { Damage = 0, Revenue = 1 };

}  // namespace lf
