// The endless result's day milestones: each paid once a day in endless coins, the track's position between
// them, and the countdown to the next endless day.
#include <gtest/gtest.h>

#include "foundation/save/SaveClock.h"
#include "game/screens/ScreenWorld.h"
#include "screens/results/EndGameEndlessPanel.h"
#include "screens/results/RewardEndlessSO.h"

namespace lf::test {
namespace {

RewardEndlessSO Milestones() {
    RewardEndlessSO milestones;
    milestones.rewardEndlessDatas = {{500, "", "", 20}, {1000, "", "", 40}, {2000, "", "", 80}};
    return milestones;
}

TEST(EndlessResult, TheTrackStandsBetweenTheMilestonesAroundTheTotal) {
    const RewardEndlessSO milestones = Milestones();
    const std::pair<int64_t, float> cases[] = {{0, 0}, {400, 240}, {700, 420}, {1000, 600}, {1500, 750}, {5000, 900}};
    for (auto [score, x] : cases) EXPECT_FLOAT_EQ(milestones.GetProgressPosition(score), x) << score;
}

TEST(EndlessResult, AMilestoneReachedTodayPaysOnceInEndlessCoins) {
    ScreenWorld world;
    ProgressData& progress = *world.Save().progressData;
    progress.RefreshEndlessScoreDay(SaveClock::LocalNow());
    progress.dailyEndlessScoreMeters = 700;  // 400 before the run, 300 in it
    const RewardEndlessSO milestones = Milestones();
    // Revenue base 1 at revenue level 0: t = 10, so the 500 m milestone pays 10 x 20 / 10.
    EXPECT_EQ(milestones.GrantDailyRewards(), BigInt(20));
    EXPECT_EQ(world.Wallet().Get(ResourceType::EndlessCoinToken), BigInt(20));
    EXPECT_EQ(milestones.GrantDailyRewards(), BigInt(0)) << "the same day pays nothing more";
    world.Save().Init();
    EXPECT_EQ(world.Save().progressData->claimedEndlessRewardDistances, std::vector<int32_t>{500});
    EXPECT_EQ(world.Wallet().Get(ResourceType::EndlessCoinToken), BigInt(20));
}

TEST(EndlessResult, TheResetCountdownShowsWholeHoursMinutesAndSeconds) {
    const std::pair<int64_t, const char*> cases[] = {
        {1, "Reset in 00:00:01"}, {25449, "Reset in 07:04:09"}, {86400, "Reset in 24:00:00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(EndGameEndlessPanel::ResetText("Reset in", seconds), text);
}

}  // namespace
}  // namespace lf::test
