/*
 * Checks the named settings of the game, which differ in when they read their source. Some are
 * read afresh on each use, coins and theme are cached until a refresh, and the life and difficulty
 * settings are fixed at the first use of Global. The last two tests cover values kept in the save,
 * which need the save service installed and started before use. Restarting on the same store
 * separates what is cached from what is stored.
 */
#include "foundation/config/Global.h"

#include <gtest/gtest.h>

#include "ConfigWorld.h"
#include "foundation/save/SaveClock.h"

namespace lf {
namespace {

using GlobalValues = ConfigWorld;

TEST_F(GlobalValues, EachUseReadsAfreshWithTheDefaultsOfTheGame) {
    EXPECT_EQ(Global::MoverSpeed(), 30);
    EXPECT_EQ(Global::UpgradePercent(), 5);
    EXPECT_EQ(Global::EndlessMode_LevelUnlock(), 2);
    EXPECT_EQ(Global::EndlessMode_ReplayCountUnlock(), 20);
    EXPECT_FALSE(Global::EndlessModeEnabled());
    EXPECT_FALSE(Global::KeepSolider());
    EXPECT_EQ(Global::PriceLevel1(), "50");
    EXPECT_EQ(Global::PriceLevel2(), "75");

    Table().SetValue("MoverSpeed", "45", false);
    // The key is spelt KeepSoldier, while the accessor that reads it is KeepSolider.
    Table().SetValue("KeepSoldier", "true", false);
    Table().SetValue("EndlessMode_Enable", "True", false);
    EXPECT_EQ(Global::MoverSpeed(), 45);
    EXPECT_TRUE(Global::KeepSolider());
    EXPECT_TRUE(Global::EndlessModeEnabled());
    Store().SetString("MoverSpeed", "abc");
    // The stored text wins although it is not a number, so the result is 0, not the default 30 or
    // the table's 45.
    EXPECT_EQ(Global::MoverSpeed(), 0);
}

TEST_F(GlobalValues, CoinsAndThemeAreCachedUntilUpdateConfigAndKeptByTheStore) {
    Table().SetValue("CoinPerEnemy", "3", false);
    EXPECT_EQ(Global::CoinPerEnemy(), 3);
    // A remote fetch stores its values, then refreshes the caches.
    Table().SetValue("CoinPerEnemy", "7", true);
    Table().SetValue("CoinPerBoss", "900", true);
    Table().SetValue("GameTheme", "4", true);
    // The new 7 is already in the table and the store; the cache still answers 3 until
    // UpdateConfig runs.
    EXPECT_EQ(Global::CoinPerEnemy(), 3);
    Global::UpdateConfig();
    EXPECT_EQ(Global::CoinPerEnemy(), 7);
    EXPECT_EQ(Global::CoinPerBoss(), 900);
    // No source holds this key, so the refresh leaves it at 0.
    EXPECT_EQ(Global::CoinPerTireTower(), 0);
    EXPECT_EQ(Global::GameTheme(), 4);

    RestartGame();
    EXPECT_EQ(Global::CoinPerEnemy(), 7);
    EXPECT_EQ(Global::GameTheme(), 4);
    // Reset to unread, the theme is fetched again on the next read.
    Store().SetString("GameTheme", "6");
    // Changing the store does not touch the cached theme.
    EXPECT_EQ(Global::GameTheme(), 4);
    // -1 stands for "not read yet", so the next read goes to the store and finds 6.
    Global::SetGameTheme(-1);
    EXPECT_EQ(Global::GameTheme(), 6);
}

TEST_F(GlobalValues, LifeSettingsAreReadOnceOnTheFirstUseOfAnyMember) {
    Table().SetValue("MaxLife", "5", false);
    Table().SetValue("DurationHealLife", "1800", false);
    Table().SetValue("Enabled_Life", "true", false);
    Table().SetValue("RefillLifePrice", "250", false);
    Table().SetValue("LevelDiffConfig", "3:1", false);
    // UpgradePercent is no life setting, yet reading it is enough to fix the values set above.
    // Table values set after this line come too late for this run.
    EXPECT_EQ(Global::UpgradePercent(), 5);  // the first use sets Global up

    // true also writes to the store, which is how these values reach the next run while the
    // present one keeps the old ones.
    Table().SetValue("MaxLife", "9", true);
    Table().SetValue("Enabled_Life", "false", true);
    Table().SetValue("LevelDiffConfig", "3:2", true);
    EXPECT_EQ(Global::MaxLife(), 5);
    EXPECT_EQ(Global::DurationHeal(), 1800);
    EXPECT_TRUE(Global::EnabledLife());
    EXPECT_EQ(Global::RefillPrice(), 250);
    EXPECT_EQ(Global::DiffLevelConfig(), "3:1");
    EXPECT_EQ(Global::GetDiffLevel(3), 1);

    RestartGame();  // the stored remote values take effect at the next start
    EXPECT_EQ(Global::MaxLife(), 9);
    EXPECT_FALSE(Global::EnabledLife());
    EXPECT_EQ(Global::GetDiffLevel(3), 2);
}

TEST_F(GlobalValues, DifficultyMarksSkipMalformedEntriesAndALaterEntryWins) {
    // Each case pairs a text with the levels to ask for and the marks expected, where 0 means no
    // mark. An entry needs exactly two whole numbers of 32 bits around one colon, so "5:2:1",
    // "8:", ":4" and "9" are skipped, while " 7 : 3 " passes with its blanks. A negative mark such
    // as -1 is kept as it is.
    const std::pair<const char*, std::vector<std::pair<int32_t, int32_t>>> cases[] = {
        {"3:1;5:2", {{5, 2}, {4, 0}, {3, 1}}},
        {"", {{0, 0}, {1, 0}}},
        {"3:1;3:2;", {{3, 2}}},
        {"3:1;x:2;;5:2:1; 7 : 3 ;8:;:4;9", {{3, 1}, {5, 0}, {7, 3}, {8, 0}, {9, 0}, {4, 0}}},
        {"1.5:2;2:1.5;4:-1;99999999999:1", {{1, 0}, {2, 0}, {4, -1}}},
    };
    for (const auto& [config, marks] : cases) {
        // The text is read once per run, so each case needs a new start before its table value is
        // set.
        RestartGame();
        Table().SetValue("LevelDiffConfig", config, false);
        for (auto [level, mark] : marks) EXPECT_EQ(Global::GetDiffLevel(level), mark) << config << " @" << level;
    }
}

TEST_F(GlobalValues, LevelStreakAndAdLevelAreSavedInThePlayRecord) {
    InstallService();
    Start();
    std::vector<int32_t> told;
    ConfigHooks::Current().onCurrentMainLevelSet = [&](int32_t level) { told.push_back(level); };
    EXPECT_EQ(Global::CurrentMainLevel(), 1);
    Global::SetCurrentMainLevel(6);
    Global::SetCurrentStreak(3);
    Global::SetCurrentLevelAds(8);
    EXPECT_EQ(told, std::vector<int32_t>{6});
    // Setting the level also sets the revenue base, which doubles with each level from 1 at level
    // 1: level 6 gives 2^5 = 32.
    EXPECT_EQ(SavePackage::Default().upgradeData->revenueBase, "32");

    RestartGame();
    InstallService();
    Start();
    EXPECT_EQ(Global::CurrentMainLevel(), 6);
    EXPECT_EQ(Global::CurrentStreak(), 3);
    EXPECT_EQ(Global::CurrentLevelAds(), 8);
    EXPECT_EQ(SavePackage::Default().upgradeData->revenueBase, "32");
    // The restart has dropped the hook, and the setter has to work without one.
    Global::SetCurrentMainLevel(7);  // with no hook installed
    EXPECT_EQ(Global::CurrentMainLevel(), 7);
}

TEST_F(GlobalValues, TheStartDateIsSetOnceToTheLocalTimeOfTheFirstRead) {
    InstallService();
    Start();
    const DateTime first = SaveClock::LocalNow();
    EXPECT_EQ(Global::StartDate(), first);
    EXPECT_EQ(Global::StartDate().Kind(), DateTimeKind::Local);

    // A record that never had one (as an older save) gets it on the first read, and keeps it.
    SavePackage::Default().trackingData->SetStartDate(DateTime());
    // Moving the clock before the read shows that the date is the time of that read, not of the
    // start of the run.
    GameHost().MoveClock(30 * 3600.0);
    const DateTime later = SaveClock::LocalNow();
    EXPECT_EQ(Global::StartDate(), later);
    // A second move of 30 hours proves that the date is kept and not taken from the clock again.
    GameHost().MoveClock(30 * 3600.0);
    EXPECT_EQ(Global::StartDate(), later);

    RestartGame();
    InstallService();
    Start();
    EXPECT_EQ(Global::StartDate(), later);
}

}  // namespace
}  // namespace lf
