#pragma once
// What a destroyed object was, when it claims its coins. Barrels are paid like tire towers.
#include <cstdint>

namespace lf {

enum class CoinType : int32_t { Enemy = 0, Boss = 1, TireTower = 2, Barrel = 3 };

}  // namespace lf
