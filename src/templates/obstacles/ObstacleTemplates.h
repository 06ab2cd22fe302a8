#pragma once
// The obstacles of the lanes and what they hand out, as an editor would have made them: striped tire towers,
// rolling oil drums, road barriers, glass pods with soldiers inside, their bursts and breaks, the floating coin
// label and the weapon pickup with one model per weapon.
#include <vector>

#include "foundation/pools/PoolConfigData.h"

namespace lf {

// Registers the templates and tells the pools the component type of each of their keys.
void RegisterObstacleTemplates();

// The pool rows of the obstacles, the coin labels and the pickups, for the pool configuration.
std::vector<PoolData> ObstaclePoolRows();

}  // namespace lf
