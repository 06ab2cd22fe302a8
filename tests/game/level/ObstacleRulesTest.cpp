/*
 * Checks the obstacles' pure arithmetic through tables of inputs and expected results, with no
 * world, pools or templates: damage, the hit point label and tire counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "level/obstacles/ObstacleRules.h"

namespace lf {
namespace {

TEST(ObstacleRules, AHitTakesAtLeastOnePointAndNeverGoesBelowNone) {
    // Zero, negative and NaN damage each count as one point, so 10 becomes 9 and a hit can't heal.
    const struct {
        float hp, damage, left;
    } cases[] = {
        {10, 2, 8}, {10, 0, 9}, {10, -3, 9}, {10, 2.5f, 7.5f}, {3, 50, 0}, {0, 1, 0}, {10, std::nanf(""), 9},
    };
    for (const auto& c : cases) EXPECT_EQ(ApplyObstacleDamage(c.hp, c.damage), c.left) << c.hp << " - " << c.damage;
}

TEST(ObstacleRules, HitPointsShowRoundedUp) {
    // 0.01 shows "1", so "0" appears only when nothing is left.
    const std::pair<float, const char*> cases[] = {{7.2f, "8"}, {8, "8"}, {0.01f, "1"}, {0, "0"}, {1e9f, "1000000000"}};
    for (auto [hp, shown] : cases) EXPECT_EQ(ObstacleHpText(hp), shown) << hp;
}

TEST(ObstacleRules, ATowerOfFiveTiresAndTenPointsLosesATireEveryTwoPoints) {
    // A partly worn tire still stands: 7.5 points at 2 per tire need four tires, so one is gone.
    const std::pair<float, int> cases[] = {{10, 0}, {8.5f, 0}, {8, 1}, {7.5f, 1}, {6, 2}, {2.5f, 3}, {0.5f, 4}, {0, 5}};
    for (auto [hp, knocked] : cases) EXPECT_EQ(KnockedTires(5, hp, 2), knocked) << hp;
    // A tower armed with no hit points keeps its tires until it goes.
    EXPECT_EQ(KnockedTires(5, 0, 0), 0);
    EXPECT_EQ(KnockedTires(5, 0, std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(ObstacleRules, ATowerShowsAtLeastOneTireAndNoMoreThanItsTemplateHolds) {
    // The minimum of one wins even over a capacity of 0.
    const struct {
        int wanted, capacity, shown;
    } cases[] = {{3, 6, 3}, {0, 6, 1}, {-4, 6, 1}, {9, 6, 6}, {2, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ClampTireCount(c.wanted, c.capacity), c.shown) << c.wanted << "/" << c.capacity;
}

}  // namespace
}  // namespace lf
