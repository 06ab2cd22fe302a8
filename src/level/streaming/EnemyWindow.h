#pragma once
// The densest stretch of track for one kind of enemy: how many of its enemies can be in view at once.
#include <cstdint>
#include <span>

namespace lf {

// The largest number of positions inside one closed window [s, s + width] over the whole-metre starts s from 0
// up to the largest position (only 0 when all lie below it), and at least the number of positions up to
// `width`, those below 0 included. `sortedPositions` is ascending. Linear in the number of positions, however
// far the track runs.
int32_t PeakInWindow(std::span<const float> sortedPositions, float width);

}  // namespace lf
