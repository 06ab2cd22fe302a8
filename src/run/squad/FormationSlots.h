#pragma once
// The squad's ring formation as plain arithmetic: where each of n soldiers stands in the squad root's local
// space (x across the track, z ahead). The first soldier stands in the centre, the others on rings of 6, 12,
// 18 ... slots around it; two soldiers stand side by side instead.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace lf {

// The z range that the ring slots cover; 0 and 0 when there are none.
struct SlotDepth {
    float minZ = 0;
    float maxZ = 0;
};

// Replaces `slots` with the slots of `count` soldiers; the list's capacity grows to a power of two.
SlotDepth ComputeFormationSlots(int32_t count, float spacingX, float spacingZ, std::vector<Vec3>& slots);

// The angle of the first slot of ring `ring` when it holds `count` slots, in radians.
float RingStartAngle(int32_t ring, int32_t count);

}  // namespace lf
