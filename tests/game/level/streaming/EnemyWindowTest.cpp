/*
 * Checks PeakInWindow, which finds the largest number of positions that one stretch of a given
 * width holds. Hand-picked cases pin the edges, random tracks are compared with a slow count that
 * tries every start, and huge distances show that the answer does not depend on stepping along the
 * track. Positions are sorted ascending throughout.
 */
#include "level/streaming/EnemyWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Random.h"

namespace lf {
namespace {

// Every whole-metre start from 0 to the end of the track, one by one.
int32_t PeakByEveryStart(const std::vector<float>& sorted, float width) {
    // The first window has no lower bound, so positions below 0 count in it. Both ends of the
    // later windows are inclusive.
    size_t peak = std::upper_bound(sorted.begin(), sorted.end(), width) - sorted.begin();
    const float last = std::max(0.0f, std::ceil(sorted.back()));
    for (float s = 0; s <= last; s += 1) {
        auto from = std::lower_bound(sorted.begin(), sorted.end(), s);
        auto to = std::upper_bound(sorted.begin(), sorted.end(), s + width);
        peak = std::max(peak, static_cast<size_t>(to - from));
    }
    return static_cast<int32_t>(peak);
}

TEST(EnemyWindow, CountsTheDensestStretch) {
    const struct {
        std::vector<float> positions;
        int32_t peak;
    } cases[] = {
        {std::vector<float>(10, 100.0f), 10},
        {{0, 55}, 2},
        {{0, 55.5f}, 1},
        {{-30, -20, -10, 40, 56}, 4},  // below 0 count toward the first window
        {{-5, -4}, 2},
        {{10.5f, 65.5f, 66}, 2},  // the window at 10 holds 10.5 but not 65.5
        {{3.25f}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PeakInWindow(c.positions, 55), c.peak) << ::testing::PrintToString(c.positions);
}

TEST(EnemyWindow, AgreesWithCountingEveryStart) {
    Random random(17);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<float> positions(static_cast<size_t>(random.Range(1, 60)));
        // Quarter metres are exact in a float, so positions often land precisely on a window's
        // edge.
        for (float& z : positions) z = std::round(random.Range(-20.0f, 400.0f) * 4) / 4;
        std::sort(positions.begin(), positions.end());
        const float width = random.Range(0, 3) == 0 ? 55.0f : random.Range(0.0f, 80.0f);
        ASSERT_EQ(PeakInWindow(positions, width), PeakByEveryStart(positions, width))
            << ::testing::PrintToString(positions) << " width " << width;
    }
}

TEST(EnemyWindow, AnswersAtOnceForATrackOfAnyLength) {
    const float far = std::numeric_limits<float>::max();
    // Stepping by 1 in a float stalls at 16777216, where adding 1 no longer changes the value.
    EXPECT_EQ(PeakInWindow(std::vector<float>{0, 1e30f, far}, 55), 1);
    EXPECT_EQ(PeakInWindow(std::vector<float>{far, far, far}, 55), 3);
}

}  // namespace
}  // namespace lf
