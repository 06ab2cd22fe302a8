#pragma once
// Where the seven soldiers of a squad on show stand, in the squad's space: one in the middle, one on each side
// and two rows of two ahead and behind, a step of 0.55 m apart.
#include <array>

#include "engine/core/Math.h"

namespace lf {

inline std::array<Vec3, 7> ShowcaseSlots() {
    constexpr float step = 0.55f;
    return {{{0, 0, 0},
             {step, 0, 0},
             {-step, 0, 0},
             {step / 2, 0, step},
             {-step / 2, 0, step},
             {step / 2, 0, -step},
             {-step / 2, 0, -step}}};
}

}  // namespace lf
