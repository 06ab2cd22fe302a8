/*
 * Checks the SDK ids from parsing to use: how a Config is read from JSON, how ConfigHandler loads
 * it as an asset, and whether the shipped file is complete. Lookups of a missing kind or platform
 * return empty values and do not fail, so the last test has to look for empty texts to find a gap.
 */
#include "foundation/utils/sdk/IDs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/BuildSettings.h"
#include "engine/data/Assets.h"
#include "engine/data/Json.h"
#include "engine/scene/Engine.h"
#include "foundation/utils/sdk/Config.h"
#include "foundation/utils/sdk/ConfigHandler.h"

namespace lf::sdk {
namespace {

TEST(IDs, TheLastEntryOfAKindWinsAndAMissingKindReadsAsEmpty) {
    const Config config = Config::FromJson(Json::Parse(R"({"version":"3","ids":[
        {"key":"MAX_BANNER_AD","values":["first"]},
        {"key":"NO_SUCH_KIND","values":["x"]},
        {"key":"MAX_BANNER_AD","values":["android","ios"]},
        {"key":"VersionCode","values":[]}]})"));
    EXPECT_EQ(config.version, "3");
    // Of four entries three remain: the unknown kind is dropped, while both banner entries stay in
    // the list and the lookup takes the later one.
    EXPECT_EQ(config.ids.ids.size(), 3u);
    const IDs::ID& banner = config.ids.GetID(EIDType::MAX_BANNER_AD);
    EXPECT_EQ(banner.GetValue(), "android");
    EXPECT_EQ(banner.GetValue(EPlatform::IOS), "ios");
    // Values are held by position, one per platform; this entry has none for Test.
    EXPECT_EQ(banner.GetValue(EPlatform::Test), "");
    EXPECT_EQ(config.ids.GetID(EIDType::VersionCode).GetValue(), "");
    EXPECT_TRUE(config.ids.GetID(EIDType::MAX_OPEN_AD).values.empty());
    EXPECT_EQ(config.ids.GetID(EIDType::MAX_OPEN_AD).GetValue(), "");

    EXPECT_THROW(Config::FromJson(Json::Parse(R"({"ids":[{"key":"MAX_BANNER_AD","values":[1]}]})")), JsonError);
    // The version alone is not enough: a config without ids is refused.
    EXPECT_THROW(Config::FromJson(Json::Parse(R"({"version":"1"})")), JsonError);
}

TEST(ConfigHandler, LoadsTheAssetOncePerWorld) {
    // Static, so that the loader can count in it without capturing anything.
    static int made = 0;
    // Registered once, before any engine exists, and it still serves both worlds below.
    Assets::Register<Config>(ConfigHandler::AssetKey, [] {
        ++made;
        auto config = std::make_unique<Config>();
        config->ids.ids.push_back({EIDType::VersionCode, {"42"}});
        return config;
    });
    const Config* first;
    {
        Engine engine;
        first = &ConfigHandler::GetConfig();
        EXPECT_EQ(&ConfigHandler::GetConfig(), first);
        EXPECT_EQ(first->ids.GetID(EIDType::VersionCode).GetValue(), "42");
        EXPECT_EQ(made, 1);
    }
    // The first world ended with the block above, so this one has to load the config again, which
    // brings the count to 2.
    Engine engine;
    EXPECT_EQ(ConfigHandler::GetConfig().ids.GetID(EIDType::VersionCode).GetValue(), "42");
    EXPECT_EQ(made, 2);
}

TEST(ShippedSdkIds, GiveEveryKindTheGameReadsAValuePerPlatform) {
    std::ifstream file(BuildSetting("SDK_IDS"));
    // Stops here with the path, since a file that did not open would otherwise show up only as a
    // JSON error about empty text.
    ASSERT_TRUE(file) << BuildSetting("SDK_IDS");
    std::ostringstream text;
    text << file.rdbuf();
    const Config config = Config::FromJson(Json::Parse(text.str()));
    // The list is kept by hand, so a new kind the game reads has to be added to it.
    for (EIDType kind :
         {EIDType::FACEBOOK_APPID, EIDType::FACEBOOK_CLIENTTOKEN, EIDType::TIKTOK_APP_ID, EIDType::TIKTOK_SECRET,
          EIDType::TIKTOK_TIKTOK_APP_ID, EIDType::VersionCode, EIDType::APPSFLYER_DEV_KEY, EIDType::APPSFLYER_APP_ID,
          EIDType::MAX_INTERSTITIAL_AD, EIDType::MAX_REWARD_AD, EIDType::MAX_BANNER_AD, EIDType::MAX_OPEN_AD}) {
        const IDs::ID& id = config.ids.GetID(kind);
        for (EPlatform platform : {EPlatform::Android, EPlatform::IOS})
            EXPECT_FALSE(id.GetValue(platform).empty()) << *EnumName(kind);
    }
}

}  // namespace
}  // namespace lf::sdk
