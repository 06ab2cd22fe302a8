#include "level/streaming/EnemyWindow.h"

#include <algorithm>
#include <cmath>

namespace lf {

// A window that starts at s holds the same positions as one that starts at floor(p), p its nearest position
// at or past s, and that one holds them all: so only s = 0 and the floors of the positions need a count.
int32_t PeakInWindow(std::span<const float> sortedPositions, float width) {
    const size_t count = sortedPositions.size();
    if (count == 0) return 0;
    auto upTo = [&](float limit) {
        return static_cast<size_t>(std::upper_bound(sortedPositions.begin(), sortedPositions.end(), limit) -
                                   sortedPositions.begin());
    };
    size_t peak = upTo(width);
    size_t lower = 0, upper = 0;
    float lastStart = -1;
    for (size_t i = 0; i < count; ++i) {
        const float start = std::max(0.0f, std::floor(sortedPositions[i]));
        if (start == lastStart) continue;
        lastStart = start;
        while (lower < count && sortedPositions[lower] < start) ++lower;
        upper = std::max(upper, lower);
        while (upper < count && sortedPositions[upper] <= start + width) ++upper;
        peak = std::max(peak, upper - lower);
    }
    return static_cast<int32_t>(peak);
}

}  // namespace lf
