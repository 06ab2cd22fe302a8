/*
 * Applies batches of settings given as JSON text and checks that each one is taken whole or not at
 * all. The values of a good batch go into the store, where the ordinary configuration readers find
 * them, and the parsed batch stays on the manager.
 */
#include "foundation/config/MultiConfigManager.h"

#include <gtest/gtest.h>

#include "ConfigWorld.h"

namespace lf {
namespace {

using MultiConfig = ConfigWorld;

TEST_F(MultiConfig, ABatchIsStoredInOrderAndAMalformedOneSetsNothing) {
    MultiConfigManager& manager = MultiConfigManager::Instance();
    manager.ApplyConfig(R"({"configs":[{"key":"UIVersion","defaultValue":"1"},{"key":"UIVersion","defaultValue":"2"},)"
                        R"({"key":"dailyreward_enable","defaultValue":"true"}]})");
    EXPECT_EQ(Store().GetString("UIVersion"), "2");
    EXPECT_TRUE(ConfigValue("dailyreward_enable", "false").GetBool());
    ASSERT_TRUE(manager.multiConfigData);
    EXPECT_EQ(manager.multiConfigData->configs.size(), 3u);

    // The first text has a valid MaxLife before its faulty entry, so its absence afterwards shows
    // that the whole batch is read before any value is set.
    const char* malformed[] = {
        R"({"configs":[{"key":"MaxLife","defaultValue":"9"},{"key":"GameTheme"}]})",
        R"({"configs":[{"key":"MaxLife","defaultValue":"9"}])",
        R"({"configs":[{"key":"MaxLife","defaultValue":9}]})",
        R"({"other":[]})",
    };
    for (const char* text : malformed) {
        EXPECT_THROW(manager.ApplyConfig(text), JsonError) << text;
        EXPECT_FALSE(Table().HasConfig("MaxLife")) << text;
    }
    manager.ApplyConfig("");
    // An empty text is ignored without an error, and the earlier batch of three stays.
    EXPECT_EQ(manager.multiConfigData->configs.size(), 3u);
}

TEST_F(MultiConfig, TheSampleBatchIsOneThatApplies) {
    MultiConfigManager& manager = MultiConfigManager::Instance();
    manager.ApplyConfig(manager.Test());
    EXPECT_TRUE(ConfigValue("EndlessMode_Enable", "false").GetBool());
    EXPECT_TRUE(ConfigValue("Enabled_Life", "false").GetBool());
    // The value of AdConfig is itself JSON held as text, so it is parsed a second time here.
    EXPECT_EQ(Json::Parse(Store().GetString("AdConfig")).At("openAdLevelStart").AsInt64(), 3);
}

}  // namespace
}  // namespace lf
