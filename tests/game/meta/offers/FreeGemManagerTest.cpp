// The day counters of the video offers: the first run's reset, the daily caps and the turn of the local day.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "foundation/save/SaveClock.h"
#include "game/screens/ScreenWorld.h"
#include "meta/offers/BonusCoinManager.h"
#include "meta/offers/FreeGemManager.h"
#include "screens/results/EndGameEndlessPanel.h"

namespace lf::test {
namespace {

TEST(FreeGems, CountUpToTheCapAndStartOverAtLocalMidnight) {
    ScreenWorld world;
    FreeGemShopData& record = *world.Save().freeGemData;
    record.SetAmountWatched(7);  // a stale count under the earliest date of a first run
    FreeGemManager& gems = FreeGemManager::Instance();
    int newDays = 0;
    gems.OnChangeDay.Connect([&] { ++newDays; });
    gems.Init(&record, 5);
    EXPECT_EQ(gems.CurrentIndex(), 0) << "the first run starts today";
    EXPECT_EQ(record.CurrentDay(), SaveClock::LocalNow().Date());
    EXPECT_EQ(newDays, 1);
    for (int i = 0; i < 5; ++i) gems.OnWatchedAd();
    EXPECT_TRUE(gems.IsFull());

    const int64_t toMidnight = gems.GetTimeRemain();
    EXPECT_GT(toMidnight, 0);
    EXPECT_LE(toMidnight, 24 * 3600);
    world.host.MoveClock(static_cast<double>(toMidnight) + 0.5);
    world.Seconds(1.1);
    EXPECT_EQ(gems.CurrentIndex(), 0) << "the repeating day check turned the day";
    EXPECT_FALSE(gems.IsFull());
    EXPECT_EQ(newDays, 2);

    // A month away, to the same day of the month, is still another day.
    gems.OnWatchedAd();
    const DateTime now = SaveClock::LocalNow();
    world.host.MoveClock((now.AddMonths(1) - now).TotalSeconds());
    gems.ActiveNewDay();
    EXPECT_EQ(gems.CurrentIndex(), 0);
}

TEST(BonusCoins, ANegativeCapNeverFillsAndANewDayStartsTheCountOver) {
    ScreenWorld world;
    BonusCoinManager& coins = BonusCoinManager::Instance();
    EXPECT_TRUE(coins.IsFull()) << "no offer before the record is bound";
    BonusCoinData& record = *world.Save().bonusCoinData;
    int changes = 0;
    coins.OnChanged.Connect([&] { ++changes; });
    coins.Init(&record, 2);
    EXPECT_EQ(changes, 1);
    coins.OnWatchedAd();
    coins.OnWatchedAd();
    EXPECT_TRUE(coins.IsFull());
    EXPECT_EQ(record.AmountWatched(), 2) << "each video is saved";
    coins.SetMaxReward(-1);
    EXPECT_FALSE(coins.IsFull());

    coins.SetMaxReward(2);
    world.host.MoveClock(static_cast<double>(coins.GetTimeRemain()) + 0.5);
    EXPECT_EQ(coins.CurrentIndex(), 0) << "asking for the count checks the day first";
    EXPECT_FALSE(coins.IsFull());
}

// The clocks of central Europe go forward at 02:00 on 29 March 2026 (01:00 UTC).
TEST(OfferCountdowns, CountRealSecondsOverTheNightTheClocksGoForward) {
    std::optional<std::string> savedZone;
    if (const char* tz = std::getenv("TZ")) savedZone = tz;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    {
        ScreenWorld world;
        FreeGemManager::Instance().Init(world.Save().freeGemData.get(), 5);
        BonusCoinManager::Instance().Init(world.Save().bonusCoinData.get(), 5);
        struct Case {
            const char* utc;
            int64_t toMidnight, toEndlessReset;
        };
        const Case cases[] = {
            {"2026-03-28T22:00:00", 3600, 5 * 3600},        // 23:00 winter time; 05:00 comes in summer time
            {"2026-03-28T23:00:00", 23 * 3600, 4 * 3600},   // midnight: a day of 23 hours begins
            {"2026-03-29T00:59:59", 3600 * 21 + 1, 7201},   // the last second before the hour that goes
            {"2026-03-29T12:00:00", 10 * 3600, 15 * 3600},  // 14:00 summer time
        };
        for (const Case& c : cases) {
            world.host.MoveClock(
                (DateTime::ParseIso(c.utc) - SaveClock::UtcNow().WithKind(DateTimeKind::Unspecified)).TotalSeconds());
            EXPECT_EQ(FreeGemManager::Instance().GetTimeRemain(), c.toMidnight) << c.utc;
            EXPECT_EQ(BonusCoinManager::Instance().GetTimeRemain(), c.toMidnight) << c.utc;
            EXPECT_EQ(EndGameEndlessPanel::SecondsToReset(), c.toEndlessReset) << c.utc;
        }
    }
    if (savedZone)
        setenv("TZ", savedZone->c_str(), 1);
    else
        unsetenv("TZ");
}

}  // namespace
}  // namespace lf::test
