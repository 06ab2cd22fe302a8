/*
 * Checks the stored counters behind the analytics and the facts that the ad policy asks for. The
 * tests move the host's clock by hand to make days pass, and use Restart to tell what is stored
 * from what lives only in memory.
 */
#include <gtest/gtest.h>

#include "engine/data/DateTime.h"
#include "game/run/MatchWorld.h"
#include "services/analytics/GameProgressTracker.h"
#include "services/analytics/PlayerDataTracker.h"
#include "services/analytics/ProgressManager.h"

namespace lf {
namespace {

using TrackingCounters = test::MatchWorld;

TEST_F(TrackingCounters, ActiveDaysCountDistinctDaysOfAsking) {
    EXPECT_EQ(PlayerDataTracker::GetActiveDay(), 0);
    EXPECT_FALSE(PlayerDataTracker::LastDay().empty());
    EXPECT_EQ(PlayerDataTracker::GetActiveDay(), 0);
    // Five days pass without a question, yet the count rises by one: it grows on a day when it is
    // asked, at most once.
    world->host.MoveClock(5 * 86400.0);
    EXPECT_EQ(PlayerDataTracker::GetActiveDay(), 1);
    EXPECT_EQ(PlayerDataTracker::GetActiveDay(), 1);
    world->host.MoveClock(86400.0);
    EXPECT_EQ(PlayerDataTracker::GetActiveDay(), 2);
}

TEST_F(TrackingCounters, ADayOfTheAdPolicyIsTwentyFourWholeHours) {
    const DateTime start = DateTime::ParseIso("2026-03-02T08:30:00");
    // Parts of a day are dropped: 47.5 hours make 1 day, and 24 * 9 + 1 = 217 hours make 9.
    const std::pair<double, int32_t> cases[] = {{0, 0}, {23.99, 0}, {24, 1}, {47.5, 1}, {24 * 9 + 1, 9}};
    for (auto [hours, days] : cases)
        EXPECT_EQ(GameProgressTracker::DaysBetween(start, start.AddHours(hours)), days) << hours;
}

TEST_F(TrackingCounters, AdsAreOnUntilTheRemoveAdsTokenIsHeld) {
    ProgressManager::Instance().Init(std::make_shared<GameProgressTracker>());
    EXPECT_TRUE(ProgressManager::Instance().IsAd());
    Records().resourceData->Add(ResourceType::RemoveAdsToken, BigInt(1));
    EXPECT_FALSE(ProgressManager::Instance().IsAd());
}

TEST_F(TrackingCounters, CountersAreStoredAtOnceAndTheRunsItemsAreNot) {
    PlayerDataTracker::SetReplayCountTotal(4);
    PlayerDataTracker::SetPlayType("replay");
    PlayerDataTracker::SetAmountSoldierPlus(6);
    PlayerDataTracker::SetItemsTotal(30);
    PlayerDataTracker::SetLoseReason("gate");
    EXPECT_EQ(Store().GetInt("replay_count_total"), 4);
    EXPECT_EQ(Store().GetString("play_type"), "replay");
    EXPECT_EQ(Store().GetInt("amount_solider_add"), 6);
    Restart();
    EXPECT_EQ(PlayerDataTracker::ReplayCountTotal(), 4);
    // The run's items and lose reason were set before the restart but are back at their defaults.
    EXPECT_EQ(PlayerDataTracker::ItemsTotal(), 0);
    EXPECT_EQ(PlayerDataTracker::LoseReason(), "");
}

}  // namespace
}  // namespace lf
