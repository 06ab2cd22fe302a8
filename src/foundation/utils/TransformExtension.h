#pragma once
// A parabolic jump of a scene object, as weapon pickups fly from barrels and tire towers to the squad.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Ease.h"
#include "engine/scene/TweenSequence.h"

namespace lf {

class Transform;

class TransformExtension {
public:
    // Moves `target` (world position) to `endValue` over `duration` of game time: x, z and the rise or fall
    // linearly, while it hops max(1, numJumps) times `jumpPower` high with `ease` on each half hop. The
    // handle is that of the whole sequence, which dies with the target; nothing moves (an empty handle) when
    // the target is missing. With `avoidGc` the jump's shared state is taken from the world's pool and goes
    // back to it when the sequence is done with it.
    static TweenSequence Jump(Transform* target, Vec3 endValue, float jumpPower, int32_t numJumps, Seconds duration,
                              Ease ease, bool avoidGc = false);
};

}  // namespace lf
