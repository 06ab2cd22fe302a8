/*
 * Checks the debug options against the records of a test world. A setter either keeps a bounded
 * value in the option object or writes through to the upgrade and resource records, and the tests
 * read both sides back. The sheet lookup is static and works on plain text, so it needs no option
 * object. Each test builds a fresh option object, but rows inside one test build on the state the
 * previous row left.
 */
#include <gtest/gtest.h>

#include "foundation/save/UpgradeData.h"
#include "game/run/MatchWorld.h"
#include "shell/debug/CustomDebugOption.h"

namespace lf {
namespace {

using DebugOptions = test::MatchWorld;

TEST_F(DebugOptions, EntriesKeepTheirLimits) {
    CustomDebugOption options;
    // Days have a floor of 1 and minutes a floor of 0, so 0 and -3 both become day 1 while -5
    // minutes becomes 0. A value inside the range, such as 6 below, passes unchanged.
    options.SetDailyGiftDay(0);
    options.SetDayCheckin(-3);
    options.SetDpsBuffMinutes(-5);
    options.SetRevenueBuffMinutes(-1);
    EXPECT_EQ(options.DailyGiftDay(), 1);
    EXPECT_EQ(options.DayCheckin(), 1);
    EXPECT_EQ(options.DpsBuffMinutes(), 0);
    EXPECT_EQ(options.RevenueBuffMinutes(), 0);
    options.SetDailyGiftDay(6);
    EXPECT_EQ(options.DailyGiftDay(), 6);
}

TEST_F(DebugOptions, ADamageLevelPicksTheWeaponAndItsStep) {
    CustomDebugOption options;
    UpgradeData& upgrades = *Records().upgradeData;
    int weaponChanges = 0, upgradesTold = 0;
    upgrades.OnChangeWeapon.Connect([&] { ++weaponChanges; });
    upgrades.OnUpgrade.Connect([&](UpgradeType) { ++upgradesTold; });
    struct Case {
        int32_t level, weaponLevel, weaponIndex, changes, told;
    };
    // The rows run in order on the same records. The second 12 finds the level already set and
    // expects no signal; 0 then moves weapon and step back and signals again. In these rows the
    // step equals the last digit (45 gives 5), but the index is not the tens digit, since 45 gives
    // 7.
    const Case cases[] = {{12, 2, 2, 1, 1}, {12, 2, 2, 0, 0}, {45, 5, 7, 1, 1}, {0, 0, 0, 1, 1}};
    for (const Case& c : cases) {
        // Cleared for each row, so that the counts belong to a single SetDamageLevel call.
        weaponChanges = upgradesTold = 0;
        options.SetDamageLevel(c.level);
        EXPECT_EQ(upgrades.weaponLevel, c.weaponLevel) << c.level;
        EXPECT_EQ(upgrades.WeaponIndex, c.weaponIndex) << c.level;
        EXPECT_EQ(options.DamageLevel(), c.level) << c.level;
        EXPECT_EQ(weaponChanges, c.changes) << c.level;
        EXPECT_EQ(upgradesTold, c.told) << c.level;  // a level set to itself tells nobody
    }
}

TEST_F(DebugOptions, TheSheetGivesTheSecondColumnOfARow) {
    // Rows count from zero with the header as row 0, so row 1 is "1,abc,extra" and ends in a
    // carriage return and a newline. Row 2 has neither a comma nor a line end.
    const std::string sheet = "level,data\n1,abc,extra\r\n2";
    EXPECT_EQ(CustomDebugOption::SheetLevelText(sheet, 1), std::optional<std::string>("abc"));
    EXPECT_EQ(CustomDebugOption::SheetLevelText(sheet, 2), std::nullopt);  // one column
    // Three lines are rows 0 to 2, so row 3 lies just past the end.
    EXPECT_EQ(CustomDebugOption::SheetLevelText("a,1\nb,2\nc,3", 3), std::nullopt);
    EXPECT_EQ(CustomDebugOption::SheetLevelText(sheet, -1), std::nullopt);
    // Without a configured sheet nothing is asked for.
    EXPECT_EQ(CustomDebugOption::SheetUrl(), "");
}

TEST_F(DebugOptions, AResourceValueThatIsNoWholeNumberGrantsNothing) {
    CustomDebugOption options;
    options.SetResourceType(ResourceType::CoinToken);
    const BigInt before = Records().resourceData->Get(ResourceType::CoinToken);
    // The whole text has to be a whole number: "12.5" is not cut to 12, and the blank in " 7" is
    // not skipped.
    for (const char* text : {"", "12.5", "1e3", " 7", "seven"}) {
        options.SetResourceValue(text);
        options.GrantReward();
        EXPECT_EQ(Records().resourceData->Get(ResourceType::CoinToken), before) << text;
    }
    // Thirty digits do not fit a 64-bit integer, so parsing and adding both have to stay in
    // BigInt.
    options.SetResourceValue("123456789012345678901234567890");
    options.GrantReward();
    EXPECT_EQ(Records().resourceData->Get(ResourceType::CoinToken).ToString(),
              (before + BigInt::Parse("123456789012345678901234567890")).ToString());
}

}  // namespace
}  // namespace lf
