#pragma once
// One stage of a side lane: its obstacle, the reward gates parked behind it, and the distance to the next.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace lf {

class GateRewardLane;

struct LaneStageView {
    static constexpr intptr_t NoObject = -1;

    intptr_t objectId = NoObject;  // identifies the stage's obstacle
    std::vector<Ref<GateRewardLane>> rewards;
    float length = 0;  // metres
};

}  // namespace lf
