#include <gtest/gtest.h>

#include <map>

#include "engine/data/Assets.h"
#include "engine/data/Json.h"
#include "foundation/config/ConfigParsing.h"
#include "foundation/config/ConfigTable.h"

namespace lf {
namespace {

TEST(ShippedConfigTable, HoldsEveryKeyOfGlobalWithAValueOfItsType) {
    std::optional<std::string> text = Assets::ReadText("config/ConfigTable.json");
    ASSERT_TRUE(text);
    const ConfigTable table = ConfigTable::FromJson(Json::Parse(*text));
    std::map<std::string, std::string> values;
    for (const ConfigItem& item : table.dictionaries) values[item.key] = item.value;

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
                            "MaxLife",
                            "DurationHealLife",
                            "RefillLifePrice"})
        EXPECT_TRUE(values.contains(key) && TryParseInt64(values[key])) << key;
    for (const char* key : {"KeepSoldier", "EndlessMode_Enable", "Enabled_Life"})
        EXPECT_TRUE(values.contains(key) && TryParseBool(values[key])) << key;
    EXPECT_TRUE(values.contains("LevelDiffConfig"));
    EXPECT_EQ(values["MoverSpeed"], "30");
    EXPECT_EQ(values["UpgradePercent"], "5");
}

}  // namespace
}  // namespace lf
