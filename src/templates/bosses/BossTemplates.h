#pragma once
// The ten bosses as an editor would have made them: a rig of parts with its animation (idle, walk, one attack
// with a wind-up per skill, the fall), a red mark on the ground that announces where each attack lands, the
// attack's volume and burst, the hit-point bar, the body's contact volume, and the fall's burst of dust and stars.
#include <vector>

#include "foundation/pools/PoolConfigData.h"

namespace lf {

inline constexpr const char* kBossFallTemplate = "BossFallBurst";

// Registers the ten boss templates and the fall's burst, and tells the pools their component type.
void RegisterBossTemplates();

// One pool row per boss kind, for the pool configuration.
std::vector<PoolData> BossPoolRows();

}  // namespace lf
