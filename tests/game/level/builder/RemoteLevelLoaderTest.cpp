/*
 * Tests the lookup of remote level strings by key. UpdateConfig sets the table, GetLevel asks the
 * targeted-override hook before it, and a hook that throws must not keep the table's level from
 * being found.
 */
#include "level/builder/RemoteLevelLoader.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/Engine.h"
#include "foundation/config/ConfigHooks.h"

namespace lf {
namespace {

class RemoteLevelLoaderTest : public ::testing::Test {
protected:
    Engine engine{1};
    RemoteLevelLoader& loader = RemoteLevelLoader::Instance();
};

TEST_F(RemoteLevelLoaderTest, FindsALevelByItsKeyOnceTheTableIsApplied) {
    EXPECT_EQ(RemoteLevelLoader::KeyOf(12), "RemoteLevel_12");
    EXPECT_EQ(loader.GetLevel(5), std::nullopt);
    // Keys 5 and 50 share a beginning, so this also shows that the whole key is compared.
    loader.UpdateConfig({{"RemoteLevel_5", "five"}, {"RemoteLevel_50", "fifty"}});
    EXPECT_EQ(loader.GetLevel(5), "five");
    EXPECT_EQ(loader.GetLevel(50), "fifty");
    EXPECT_EQ(loader.GetLevel(6), std::nullopt);
    loader.UpdateConfig({{"RemoteLevel_6", "six"}});  // a new table replaces the old one whole
    EXPECT_EQ(loader.GetLevel(5), std::nullopt);
    EXPECT_EQ(loader.GetLevel(6), "six");
}

TEST_F(RemoteLevelLoaderTest, PrefersTheTargetedLevelAndFallsBackWhenItsRowsDoNotRead) {
    loader.UpdateConfig({{"RemoteLevel_3", "table"}});
    std::string asked;
    // The hook answers in three ways: a string for level 3, a number for level 4, and an exception
    // for other keys, which GetLevel has to absorb. It stays set across the later UpdateConfig, so
    // level 9 meets the exception and then the table.
    ConfigHooks::Current().targetedOverride = [&](const std::string& key) -> std::optional<Json> {
        asked = key;
        if (key == "RemoteLevel_3") return Json("targeted");
        if (key == "RemoteLevel_4") return Json(4);
        throw std::runtime_error("rows that are not a list");
    };
    EXPECT_EQ(loader.GetLevel(3), "targeted");
    EXPECT_EQ(asked, "RemoteLevel_3");
    EXPECT_EQ(loader.GetLevel(4), std::nullopt);  // a number is no level string
    loader.UpdateConfig({{"RemoteLevel_9", "table nine"}});
    EXPECT_EQ(loader.GetLevel(9), "table nine");
}

}  // namespace
}  // namespace lf
