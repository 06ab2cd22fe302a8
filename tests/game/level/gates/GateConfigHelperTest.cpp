/*
 * Checks how a gate's value picks a cooldown and hit points from a list of ranges that may leave
 * gaps, overlap, run backwards or be empty. The pair comes back through two output arguments, and
 * the return value tells whether there was a config to take it from.
 */
#include <gtest/gtest.h>

#include "level/gates/GateConfigHelper.h"

namespace lf {
namespace {

TEST(GateConfigHelper, TakesTheRangeOfTheValueTheNearestEndOrTheLastRangeBelowAGap) {
    const std::vector<GateConfig> configs = {{0, 10, 0.2f, 5}, {30, 20, 0.5f, 9}};  // the second runs backwards
    // 15 lies in the gap from 10 to 20 and takes the range below it. 19.99995 already belongs to
    // the second range, so its lower end matches with a small tolerance.
    const struct {
        float value, coolDown, damageLevel;
    } cases[] = {
        {-3, 0.2f, 5},        {0, 0.2f, 5},  {10.00005f, 0.2f, 5}, {15, 0.2f, 5},
        {19.99995f, 0.5f, 9}, {25, 0.5f, 9}, {35, 0.5f, 9},
    };
    for (const auto& c : cases) {
        // Start values that no case expects, so an output left unwritten fails.
        float coolDown = -1, damageLevel = -1;
        EXPECT_TRUE(GateConfigHelper::TryGetConfig(configs, c.value, coolDown, damageLevel)) << c.value;
        EXPECT_EQ(coolDown, c.coolDown) << c.value;
        EXPECT_EQ(damageLevel, c.damageLevel) << c.value;
    }
}

TEST(GateConfigHelper, OverlapsGoToTheEarlierRangeAndTiesOfTheEndsToo) {
    // 7 lies in all three ranges and takes the first, level 2; 2 lies in the later two and takes
    // the earlier of them, level 4. The lowest end, 0, is shared by indices 1 and 2, and the
    // highest, 15, by 0 and 2.
    const std::vector<GateConfig> configs = {{5, 15, 1, 2}, {0, 10, 3, 4}, {0, 15, 5, 6}};
    EXPECT_EQ(GateConfigHelper::GetFirstConfigIndex(configs), 1);
    EXPECT_EQ(GateConfigHelper::GetLastConfigIndex(configs), 0);
    float coolDown = 0, damageLevel = 0;
    GateConfigHelper::TryGetConfig(configs, 7, coolDown, damageLevel);
    EXPECT_EQ(damageLevel, 2);
    GateConfigHelper::TryGetConfig(configs, 2, coolDown, damageLevel);
    EXPECT_EQ(damageLevel, 4);
    GateConfigHelper::TryGetConfig(configs, -1, coolDown, damageLevel);
    EXPECT_EQ(damageLevel, 4) << "below everything: the range with the lowest end";
}

TEST(GateConfigHelper, FloorsHitPointsAndCooldownAndAnswersFalseWithoutConfigs) {
    float coolDown = -1, damageLevel = -1;
    EXPECT_TRUE(GateConfigHelper::TryGetConfig(std::vector<GateConfig>{{0, 10, -2, 0}}, 5, coolDown, damageLevel));
    EXPECT_EQ(coolDown, 0);
    EXPECT_EQ(damageLevel, GateConfigHelper::kMinDamageLevel);
    // The outputs are written even when the answer is false: no cooldown and one hit point.
    EXPECT_FALSE(GateConfigHelper::TryGetConfig({}, 5, coolDown, damageLevel));
    EXPECT_EQ(coolDown, 0);
    EXPECT_EQ(damageLevel, 1);
    EXPECT_EQ(GateConfigHelper::GetFirstConfigIndex({}), -1);
}

}  // namespace
}  // namespace lf
