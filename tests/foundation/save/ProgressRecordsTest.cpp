/*
 * Exercises the saved records of player progress: upgrades, the endless day, pending soldiers, the
 * daily check-in, the two daily offers and the timed buffs. Most tests install the save service
 * and then work on a record of their own; those that need the whole package call Start. The time
 * comes from the world's clock or is passed in as a date, so day changes can be tested without
 * waiting. Some tests also look into the store to see what was written.
 */
#include <gtest/gtest.h>

#include "engine/core/BuildSettings.h"
#include "foundation/save/AesCbcAlgorithm.h"
#include "foundation/save/SaveHooks.h"
#include "foundation/save/SaveWorld.h"

namespace lf {
namespace {

using Upgrades = SaveWorld;

TEST_F(Upgrades, TheSixthDamageUpgradeMovesToTheNextWeapon) {
    InstallService();
    UpgradeData upgrades;
    int weaponChanges = 0, upgradeCalls = 0;
    upgrades.OnChangeWeapon.Connect([&] { ++weaponChanges; });
    upgrades.OnUpgrade.Connect([&](UpgradeType) { ++upgradeCalls; });
    for (int i = 0; i < 6; ++i) upgrades.Add(UpgradeType::Damage, 1);
    // Five damage upgrades stay with a weapon. The sixth raises WeaponIndex to 1 and already
    // counts as the first level there, so weaponLevel is 1 and not 0.
    EXPECT_EQ(upgrades.weaponLevel, 1);
    EXPECT_EQ(upgrades.WeaponIndex, 1);
    EXPECT_EQ(weaponChanges, 1);
    EXPECT_EQ(upgradeCalls, 6);
    // The total goes on counting across weapons, unlike weaponLevel.
    EXPECT_EQ(upgrades.Get(UpgradeType::Damage), 6);
    // No save is called here: Add itself has written the record.
    EXPECT_EQ(SaveUtility::LoadFile<UpgradeData>("UpgradeData")->Get(UpgradeType::Damage), 6);
}

TEST_F(Upgrades, EndlessModeKeepsRunUpgradesButCountsRevenue) {
    InstallService();
    SaveHooks::Current().isEndlessMode = [] { return true; };
    UpgradeData upgrades;
    int calls = 0;
    upgrades.OnUpgrade.Connect([&](UpgradeType) { ++calls; });
    upgrades.Add(UpgradeType::Damage, 1);
    upgrades.Add(UpgradeType::FireRate, 1);
    upgrades.Set(UpgradeType::FireRate, 4);
    // Neither Add nor Set leaves a trace for damage and fire rate in endless mode, and OnUpgrade
    // stays silent for them.
    EXPECT_TRUE(upgrades.resouces.empty());
    EXPECT_EQ(upgrades.weaponLevel, 0);
    EXPECT_EQ(calls, 0);
    upgrades.Add(UpgradeType::Revenue, 1);
    EXPECT_EQ(upgrades.revenueLevel, 1);
    EXPECT_EQ(upgrades.Get(UpgradeType::Revenue), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Upgrades, AWinKeepsOnlyTheRevenueUpgrades) {
    InstallService();
    UpgradeData upgrades;
    upgrades.resouces = {{UpgradeType::FireRate, 3}, {UpgradeType::Damage, 4}, {UpgradeType::Revenue, 2}};
    upgrades.WeaponIndex = 2;
    upgrades.weaponLevel = 4;
    upgrades.revenueLevel = 2;
    // Removes the upgrades of the run together with the weapon's index and level, while the
    // revenue entry and its level stay.
    upgrades.OnLevelWin();
    EXPECT_EQ(upgrades.resouces, (std::map<UpgradeType, int32_t>{{UpgradeType::Revenue, 2}}));
    EXPECT_EQ(upgrades.WeaponIndex, 0);
    EXPECT_EQ(upgrades.weaponLevel, 0);
    EXPECT_EQ(upgrades.revenueLevel, 2);
    upgrades.Set(UpgradeType::Damage, -3);
    // A negative amount is stored or read as 0.
    EXPECT_EQ(upgrades.Get(UpgradeType::Damage), 0);
}

TEST_F(Upgrades, RevenueDoublesEveryFiveLevelsInUnevenSteps) {
    InstallService();
    UpgradeData upgrades;
    upgrades.SetRevenueBase(1);
    EXPECT_EQ(upgrades.revenueBase, "1");
    // The base is 2^(level - 1), so level 11 gives 2^10 = 1024. It is kept as decimal text because
    // it outgrows the integer types.
    upgrades.SetRevenueBase(11);
    EXPECT_EQ(upgrades.revenueBase, "1024");
    upgrades.SetRevenueBase(80);
    EXPECT_EQ(upgrades.revenueBase, "604462909807314587353088");  // 2^79, past 64 bits

    struct Case {
        int32_t revenueLevel, upgrage, modLevel;
    };
    // The factor doubles on reaching levels 6, 11 and 16. The first step is longer: the position
    // within it runs from 0 to 5, while at level 6 it restarts at 0 and reaches 4 at level 10. At
    // level 11 the factor is 4, so a base of 3 gives 12.
    const Case cases[] = {{0, 1, 0}, {1, 1, 1}, {5, 1, 5}, {6, 2, 0}, {10, 2, 4}, {11, 4, 0}, {16, 8, 0}};
    upgrades.revenueBase = "3";
    for (const Case& c : cases) {
        upgrades.revenueLevel = c.revenueLevel;
        EXPECT_EQ(upgrades.GetRevenueBaseUpgrage(), BigInt(c.upgrage)) << c.revenueLevel;
        EXPECT_EQ(upgrades.GetRevenueModLevel(), c.modLevel) << c.revenueLevel;
        EXPECT_EQ(upgrades.GetRevenueBaseTotal(), BigInt(3 * c.upgrage)) << c.revenueLevel;
    }
    upgrades.revenueBase = "lots";
    // A base that is not a number counts as 0 instead of failing.
    EXPECT_EQ(upgrades.GetRevenueBaseTotal(), BigInt(0));
}

using Progress = SaveWorld;

TEST_F(Progress, TheEndlessDayBeginsAtFiveInTheMorning) {
    InstallService();
    ProgressData progress;
    const DateTime evening(2026, 3, 1, 22, 0, 0, 0, DateTimeKind::Local);
    ASSERT_TRUE(progress.RefreshEndlessScoreDay(evening));
    // The day is stored as its midnight, not as the five o'clock at which it begins.
    EXPECT_EQ(progress.endlessScoreDayTicks, DateTime(2026, 3, 1).Ticks());
    progress.dailyEndlessScoreMeters = 300;
    progress.claimedEndlessRewardDistances = {100};

    // 4:59 on 2 March still belongs to 1 March, so the score stays; one minute later the new day
    // clears the score and the claimed distances.
    EXPECT_FALSE(progress.RefreshEndlessScoreDay(DateTime(2026, 3, 2, 4, 59, 0, 0, DateTimeKind::Local)));
    EXPECT_EQ(progress.dailyEndlessScoreMeters, 300);
    EXPECT_TRUE(progress.RefreshEndlessScoreDay(DateTime(2026, 3, 2, 5, 0, 0, 0, DateTimeKind::Local)));
    EXPECT_EQ(progress.dailyEndlessScoreMeters, 0);
    EXPECT_TRUE(progress.claimedEndlessRewardDistances.empty());
    EXPECT_EQ(progress.endlessScoreDayTicks, DateTime(2026, 3, 2).Ticks());
}

TEST_F(Progress, PendingSoldiersAreWrittenToDiskAtOnce) {
    SavePackage& package = Start();
    package.progressData->AddPendingSoldier(true);
    package.progressData->AddPendingSoldier(true);
    EXPECT_FALSE(Store().Dirty());  // flushed
    EXPECT_EQ(package.progressData->GetPendingSoldiers(true), 2);
    // The two kinds of soldier are counted apart, so adding to one leaves the other at 0.
    EXPECT_EQ(package.progressData->GetPendingSoldiers(false), 0);
    EXPECT_EQ(package.progressData->ConsumePendingSoldiers(true), 2);
    // Consuming returns the count and clears it, so the same soldiers are not handed out twice.
    EXPECT_EQ(package.progressData->GetPendingSoldiers(true), 0);
    package.progressData->pendingAdventureSoldiers = -4;
    // A negative count in the record reads as 0.
    EXPECT_EQ(package.progressData->GetPendingSoldiers(false), 0);
}

using CheckIn = SaveWorld;

TEST_F(CheckIn, CountsEveryNewDayAndRestartsTheCycleAfterAMissedOne) {
    InstallService();
    DailyRewardData checkIn;
    const DateTime first = SaveClock::LocalNow();
    EXPECT_FALSE(checkIn.RefreshDay(first.AddDays(1)));  // no check-in yet
    checkIn.StartEvent();
    EXPECT_EQ(checkIn.currentIndex, 1);
    EXPECT_EQ(checkIn.rewardIndex, 1);
    EXPECT_FALSE(checkIn.RefreshDay(first.AddHours(4)));  // still 23:00 the same day

    EXPECT_TRUE(checkIn.RefreshDay(first.AddDays(1)));
    EXPECT_EQ(checkIn.currentIndex, 2);
    EXPECT_EQ(checkIn.rewardIndex, 2);
    // The day counter goes up by one for the new check-in, not by the three days that passed,
    // while the reward cycle returns to 1 because days were missed.
    EXPECT_TRUE(checkIn.RefreshDay(first.AddDays(4)));  // three days later
    EXPECT_EQ(checkIn.currentIndex, 3);
    EXPECT_EQ(checkIn.rewardIndex, 1);

    // Seven is the last reward of the cycle, so the next day in a row wraps to 1 and clears the
    // claim.
    checkIn.rewardIndex = 7;
    checkIn.claimed = true;
    EXPECT_TRUE(checkIn.RefreshDay(first.AddDays(5)));
    EXPECT_EQ(checkIn.rewardIndex, 1);
    EXPECT_FALSE(checkIn.claimed);
    // Four check-ins have been counted, and neither the gap nor the wrap of the rewards has
    // lowered this number.
    EXPECT_EQ(checkIn.highestStreak, 4);
}

TEST_F(CheckIn, MilestonesUnlockWithTheStreakAndAreClaimedOnce) {
    InstallService();
    DailyRewardData checkIn;
    checkIn.StartEvent();
    // The first milestone needs a streak of 8, so 7 is the highest value that still refuses it.
    checkIn.highestStreak = 7;
    EXPECT_FALSE(checkIn.CanClaimMilestone(0));
    checkIn.highestStreak = 8;
    EXPECT_TRUE(checkIn.CanClaimMilestone(0));
    checkIn.SetClaimCheckin(0);
    EXPECT_FALSE(checkIn.CanClaimMilestone(0));
    EXPECT_EQ(checkIn.GetClaimCheckin(0), 1);
    // Reporting an index out of range as claimed keeps it from being offered.
    EXPECT_EQ(checkIn.GetClaimCheckin(4), 1);  // outside the milestones counts as claimed
    EXPECT_FALSE(checkIn.CanClaimMilestone(-1));
}

TEST_F(CheckIn, AStoredShortFlagListIsKeptAndPaddedWhenClaimed) {
    InstallService();
    DailyRewardData checkIn;
    checkIn.ReadJson(
        Json::Parse("{\"claimCheckin\":[1,0],\"highestStreak\":15,\"currentDay\":\"2026-03-02T00:00:00\"}"));
    // Reading does not pad the list, so the getter has to treat a missing flag as 0. The next
    // claim fills the list up to four entries.
    EXPECT_EQ(checkIn.claimCheckin, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(checkIn.GetClaimCheckin(3), 0);
    checkIn.SetClaimCheckin(1);
    EXPECT_EQ(checkIn.claimCheckin, (std::vector<int32_t>{1, 1, 0, 0}));
}

TEST_F(CheckIn, ClaimingTheLastMilestoneEndsTheCycleOnTheNextDay) {
    InstallService();
    DailyRewardData checkIn;
    checkIn.StartEvent();
    checkIn.currentIndex = 29;
    checkIn.highestStreak = 29;
    // With all four milestones claimed, the next day starts over at 1 instead of going on to 30,
    // and the flags are cleared for the new round.
    checkIn.claimCheckin = {1, 1, 1, 1};
    EXPECT_TRUE(checkIn.RefreshDay(SaveClock::LocalNow().AddDays(1)));
    EXPECT_EQ(checkIn.currentIndex, 1);
    EXPECT_EQ(checkIn.highestStreak, 1);
    EXPECT_EQ(checkIn.claimCheckin, (std::vector<int32_t>{0, 0, 0, 0}));
}

using DayCounters = SaveWorld;

TEST_F(DayCounters, TheTwoOffersDifferInTheirFirstRunAndTheirClamp) {
    SavePackage& package = Start();
    // Zero ticks means that the gem offer has no day yet, while the coin offer takes today's date
    // at the start.
    EXPECT_EQ(package.freeGemData->CurrentDay().Ticks(), 0);
    EXPECT_EQ(package.bonusCoinData->CurrentDay(), SaveClock::LocalNow().Date());
    EXPECT_EQ(package.bonusCoinData->CurrentDay().Kind(), DateTimeKind::Local);

    IFreeGemShop& gems = *package.freeGemData;
    IBonusCoinData& coins = *package.bonusCoinData;
    gems.SetAmountWatched(-2);
    coins.SetAmountWatched(-2);
    // The gem offer keeps a negative count as given; the coin offer raises it to 0.
    EXPECT_EQ(gems.AmountWatched(), -2);
    EXPECT_EQ(coins.AmountWatched(), 0);
    gems.SetAmountWatched(3);
    gems.ActiveNewDay();
    EXPECT_EQ(gems.AmountWatched(), 0);
    // Starting a new day clears the count and also gives the gem offer the date it lacked.
    EXPECT_EQ(gems.CurrentDay(), SaveClock::LocalNow().Date());
}

using Buffs = SaveWorld;

TEST_F(Buffs, ANewRecordTakesOverTheTimersOfTheEarlierCheckInRecord) {
    InstallService();
    // The earlier record is encrypted with the build's own key settings, so that Init can read it.
    Store().SetString("DailyRewardData_New", AesCbcAlgorithm(BuildSetting("SAVE_KEY"), BuildSetting("SAVE_IV"))
                                                 .Encrypt("{\"damageSeconds\":600,\"revenueSeconds\":-5}"));
    BuffData buffs;
    buffs.Init();
    const DateTime now = SaveClock::UtcNow();
    // The old record holds seconds left and the new one holds an end time: 600 seconds become now
    // plus 10 minutes. The exact match relies on the clock standing still between Init and this
    // read.
    EXPECT_EQ(buffs.damageTimeEnd - now, TimeSpan::FromMinutes(10));
    // A negative rest ends the buff now, not 5 seconds in the past.
    EXPECT_EQ(buffs.revenueTimeEnd, now);
    EXPECT_EQ(buffs.damageTimeEnd.Kind(), DateTimeKind::Utc);

    Store().SetString("DailyRewardData_New", "damaged");
    BuffData fresh;
    fresh.Init();
    // Text that cannot be decrypted is treated as no time left, and Init goes through without an
    // error.
    EXPECT_EQ(fresh.damageTimeEnd, now);
    EXPECT_TRUE(Store().HasKey("BuffData"));
}

}  // namespace
}  // namespace lf
