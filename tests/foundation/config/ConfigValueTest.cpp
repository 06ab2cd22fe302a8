/*
 * Pins down which source a configuration value is read from and how its text becomes a number,
 * switch or string. A targeted override comes first, then the key-value store, then the table, and
 * last the default given by the caller. The fixture gives each test its own world, with helpers to
 * fill each source and to restart the game on the same store. Several tests also compare the log,
 * since some readers report what they did and others stay silent.
 */
#include "foundation/config/ConfigValue.h"

#include <gtest/gtest.h>

#include "ConfigWorld.h"

namespace lf {
namespace {

using ConfigValues = ConfigWorld;

TEST_F(ConfigValues, TheStoreWinsOverTheTableWhichWinsOverTheDefault) {
    EXPECT_EQ(ConfigValue("MoverSpeed", "30").GetInt(), 30);
    Table().SetValue("MoverSpeed", "45", false);
    EXPECT_EQ(ConfigValue("MoverSpeed", "30").GetInt(), 45);
    // The last argument, false, keeps the value in the table alone, which is what lets the store
    // be given a different one next.
    EXPECT_FALSE(Store().HasKey("MoverSpeed"));
    Store().SetString("MoverSpeed", "60");
    EXPECT_EQ(ConfigValue("MoverSpeed", "30").GetInt(), 60);
    EXPECT_EQ(ConfigValue("MoverSpeed", "30").GetLong(), 60);
    EXPECT_EQ(ConfigValue("MoverSpeed", "30").GetString(), "60");
}

TEST_F(ConfigValues, ATextThatDoesNotParseReadsAsZeroNotAsTheDefault) {
    Table().SetValue("MoverSpeed", "fast", false);
    EXPECT_EQ(ConfigValue("MoverSpeed", "30").GetInt(), 0);
    EXPECT_EQ(ConfigValue("MoverSpeed", "30").GetLong(), 0);
    EXPECT_EQ(ConfigValue("MoverSpeed", "30").GetString(), "fast");

    Table().SetValue("EndlessMode_Enable", "TRUE", false);
    EXPECT_TRUE(ConfigValue("EndlessMode_Enable", "false").GetBool());
    Table().SetValue("EndlessMode_Enable", "1", false);
    // The default is "true", yet the result is false: a text that is present but does not parse
    // hides the default.
    EXPECT_FALSE(ConfigValue("EndlessMode_Enable", "true").GetBool());

    // A number in the store is no text, so it reads as empty there, and the store still wins.
    Store().SetInt("UpgradePercent", 9);
    Table().SetValue("UpgradePercent", "5", false);
    EXPECT_EQ(ConfigValue("UpgradePercent", "5").GetInt(), 0);
    EXPECT_EQ(ConfigValue("UpgradePercent", "5").GetString(), "");

    // With no source at all, a default that does not parse reads as 0 without complaint.
    std::vector<std::string> lines = Logged([] { EXPECT_EQ(ConfigValue("Absent", "many").GetInt(), 0); });
    EXPECT_TRUE(lines.empty());
}

TEST_F(ConfigValues, SettingWithOverwriteStoresTheTextSoItOutlivesTheRun) {
    std::vector<std::string> lines = Logged([] {
        Table().SetValue("CoinPerEnemy", "7", true);
        Table().SetValue("GameTheme", "2", false);
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"SET VALUE CoinPerEnemy 7 True", "SET VALUE GameTheme 2 False"}));
    // The restart drops the table, so just the value set with true survives. GameTheme falls to
    // its empty default and reads as 0.
    RestartGame();
    EXPECT_EQ(ConfigValue("CoinPerEnemy", "").GetLong(), 7);
    EXPECT_EQ(ConfigValue("GameTheme", "").GetInt(), 0);
    // Init clears the table, not the store.
    Table().SetValue("GameTheme", "2", false);
    ConfigValueManager::Instance().Init();
    EXPECT_EQ(ConfigValue("GameTheme", "").GetInt(), 0);
    EXPECT_EQ(ConfigValue("CoinPerEnemy", "").GetLong(), 7);
}

TEST_F(ConfigValues, ATargetedValueConvertsToTheTypeAskedFor) {
    // With true, "99" goes into the store as well as the table. No case below expects 99, so a
    // targeted value that cannot be converted goes straight to the default and skips both.
    Table().SetValue("Key", "99", true);
    struct Case {
        Json targeted;
        const char* defaultValue;
        int32_t asInt;
        int64_t asLong;
        bool asBool;
        const char* asString;
    };
    // Fractions are cut toward zero, so -7.9 gives -7. 4294967301 is 2^32 + 5, and GetInt keeps
    // its low 32 bits, 5. Whole numbers other than 0 are true, and 0 is false even when the
    // default is "true". What has no conversion takes the default: "TRUE" as a number gives 3 from
    // "3", and 7.9 as a switch gives false from the empty text.
    const Case cases[] = {
        {Json(7), "", 7, 7, true, "7"},
        {Json::Number("7.9"), "", 7, 7, false, "7.9"},
        {Json::Number("-7.9"), "", -7, -7, false, "-7.9"},
        {Json(int64_t{4294967301}), "", 5, 4294967301, true, "4294967301"},
        {Json(0), "true", 0, 0, false, "0"},
        {Json(" 12 "), "", 12, 12, false, " 12 "},
        {Json("TRUE"), "3", 3, 3, true, "TRUE"},
        {Json(true), "4", 4, 4, true, "True"},
        {Json::MakeArray({1}), "4", 4, 4, false, "[1]"},
        {Json::Number("123456789012345678901234567890"), "4", 4, 4, false, "123456789012345678901234567890"},
    };
    for (const Case& c : cases) {
        Target({{"Key", c.targeted}});
        const ConfigValue value("Key", c.defaultValue);
        const std::string shown = c.targeted.Dump();
        EXPECT_EQ(value.GetInt(), c.asInt) << shown;
        EXPECT_EQ(value.GetLong(), c.asLong) << shown;
        EXPECT_EQ(value.GetBool(), c.asBool) << shown;
        EXPECT_EQ(value.GetString(), c.asString) << shown;
    }
}

TEST_F(ConfigValues, ATargetedValueIsLoggedAndAnUnconvertibleOneFallsToTheDefault) {
    Target({{"UpgradePercent", Json::Number("7.9")}, {"Letters", Json("abc")}});
    std::vector<std::string> lines = Logged([] { EXPECT_EQ(ConfigValue("UpgradePercent", "5").GetInt(), 7); });
    // The log shows the converted result, not the targeted 7.9.
    EXPECT_EQ(lines, std::vector<std::string>{"GetConversionValue 7"});

    // The default must then parse; the empty one does not, which fails the read.
    lines = Logged([] { EXPECT_EQ(ConfigValue("Letters", "").GetInt(), 0); });
    // Exactly one line is expected from GetInt, and it has to name the key so that the bad setting
    // can be found.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Letters"), std::string::npos);
    // GetLong and GetBool give 0 and false in the same situation, but without a log line.
    lines = Logged([] {
        EXPECT_EQ(ConfigValue("Letters", "").GetLong(), 0);
        EXPECT_FALSE(ConfigValue("Letters", "").GetBool());
    });
    EXPECT_TRUE(lines.empty());
    lines = Logged([] { EXPECT_TRUE(ConfigValue("Letters", "true").GetBool()); });
    // The line is written after the fallback, so it shows True from the default and not the
    // targeted "abc".
    EXPECT_EQ(lines, std::vector<std::string>{"GetConversionValue True"});
    lines = Logged([] { EXPECT_EQ(ConfigValue("Letters", "").GetString(), "abc"); });
    EXPECT_EQ(lines, std::vector<std::string>{"GetConversionValue abc"});
}

TEST_F(ConfigValues, UnreadableTargetingRowsCountAsNoOverrideInEveryReader) {
    Table().SetValue("MaxLife", "5", false);
    ConfigHooks::Current().targetedOverride = [](const std::string&) -> std::optional<Json> {
        throw JsonError("not a list of rows");
    };
    // The default differs from the table's "5", so the reads below show that a failing override
    // lets the search go on to the table. A readable but unconvertible override would have ended
    // at the default.
    const ConfigValue value("MaxLife", "3");
    std::vector<std::string> lines = Logged([&] {
        EXPECT_EQ(value.GetInt(), 5);
        EXPECT_EQ(value.GetLong(), 5);
        EXPECT_FALSE(value.GetBool());  // "5" is no switch
        EXPECT_EQ(value.GetString(), "5");
    });
    // One line for each of the four reads, so the error is caught and reported anew by each
    // reader.
    EXPECT_EQ(lines.size(), 4u);
    for (const std::string& line : lines) EXPECT_NE(line.find("MaxLife"), std::string::npos) << line;

    // A null value is no override either.
    Target({{"MaxLife", Json()}});
    EXPECT_EQ(value.GetInt(), 5);
}

}  // namespace
}  // namespace lf
