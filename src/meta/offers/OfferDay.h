#pragma once
// The day of the rewarded-video offers: their counts start over at local midnight.
#include <cstdint>

namespace lf {

// Whole seconds from now to the next local midnight, never negative.
int64_t SecondsToLocalMidnight();

}  // namespace lf
