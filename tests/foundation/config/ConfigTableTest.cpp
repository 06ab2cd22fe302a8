/*
 * Loads the shipped configuration table and checks its content instead of the code that reads it.
 * Both tests turn the file into a map from key to text, then parse the texts with the
 * configuration's own parsers. A key that is dropped, misspelt or given a value of the wrong type
 * in the data therefore fails here, with the key in the message.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/data/Assets.h"
#include "engine/data/Json.h"
#include "foundation/config/ConfigParsing.h"
#include "foundation/config/ConfigTable.h"

namespace lf {
namespace {

// Gives an empty map when the file cannot be read. A repeated key is reported as a failure without
// stopping the test, and the later value then replaces the earlier one.
std::map<std::string, std::string> ShippedValues() {
    std::optional<std::string> text = Assets::ReadText("config/ConfigTable.json");
    if (!text) return {};
    const ConfigTable table = ConfigTable::FromJson(Json::Parse(*text));
    std::map<std::string, std::string> values;
    for (const ConfigItem& item : table.dictionaries) {
        EXPECT_FALSE(values.contains(item.key)) << "a key given twice: " << item.key;
        values[item.key] = item.value;
    }
    return values;
}

// Every key that the game reads, but the two whose local form is an asset of its own ("AdConfig",
// "VibrationConfig"), holds a value of the type it is read as.
TEST(ShippedConfigTable, HoldsEveryKeyTheGameReadsWithAValueOfItsType) {
    std::map<std::string, std::string> values = ShippedValues();
    // An empty map ends the test here, so a missing file gives one failure instead of one for each
    // key below.
    ASSERT_FALSE(values.empty());
    // These keys hold whole numbers. contains comes first because values[key] would add an empty
    // entry for an absent key. The check is for 64 bits, so it does not prove that a value fits in
    // 32.
    for (const char* key : {"GameTheme",
                            "CoinPerEnemy",
                            "CoinPerTireTower",
                            "CoinPerBoss",
                            "UpgradePercent",
                            "MoverSpeed",
                            "LevelStartReview",
                            "LevelCoolDownReview",
                            "FreeGemPerDay",
                            "BonusCoinPerDay",
                            "FreeGemPerAd",
                            "TutorialMode",
                            "RewardTutorial",
                            "UpgradeClick",
                            "UIVersion",
                            "EndlessMode_LevelUnlock",
                            "EndlessMode_ReplayCountUnlock",
                            "EndlessMode_DayUnlock",
                            "MaxLife",
                            "DurationHealLife",
                            "RefillLifePrice",
                            "dailyreward_unlocklevel",
                            "dailyreward_dayunlock",
                            "dailyreward_playcount",
                            "dailyquest_unlocklevel",
                            "dailyquest_dayunlock",
                            "dailyquest_playcount",
                            "DailyQuestResetHour"})
        EXPECT_TRUE(values.contains(key) && TryParseInt64(values[key])) << key;
    // These must be the words true or false; a "1" or "0" does not parse as a switch and fails.
    for (const char* key : {"KeepSoldier", "EndlessMode_Enable", "Enabled_Life", "dailyreward_enable",
                            "dailyquest_enable", "DebugMode", "AdjustDebugMode", "AppsflyerDebugMode"})
        EXPECT_TRUE(values.contains(key) && TryParseBool(values[key])) << key;
    // Just the presence of this key is checked, not the form of its text.
    EXPECT_TRUE(values.contains("LevelDiffConfig"));
}

TEST(ShippedConfigTable, SwitchesOnTheFeaturesAndTheCrateLesson) {
    std::map<std::string, std::string> values = ShippedValues();
    // An absent key reads as an empty text here, which parses to nullopt and so differs from true.
    for (const char* key : {"EndlessMode_Enable", "dailyreward_enable", "dailyquest_enable", "Enabled_Life"})
        EXPECT_EQ(TryParseBool(values[key]), true) << key;
    EXPECT_EQ(values["TutorialMode"], "2");
    EXPECT_EQ(values["MoverSpeed"], "30");
    EXPECT_EQ(values["UpgradePercent"], "5");
    EXPECT_GT(*TryParseInt64(values["MaxLife"]), 0);
    EXPECT_GT(*TryParseInt64(values["DurationHealLife"]), 0);
    EXPECT_GT(*TryParseInt64(values["RewardTutorial"]), 0);
    // A text that does not parse becomes -1 and fails the range check below. The hour runs from 0
    // to 23, so "24" fails too.
    const int64_t resetHour = TryParseInt64(values["DailyQuestResetHour"]).value_or(-1);
    EXPECT_TRUE(resetHour >= 0 && resetHour < 24) << resetHour;
}

}  // namespace
}  // namespace lf
