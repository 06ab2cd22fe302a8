// Each track layout played through the driver from its start to a win or a loss: the level comes from
// remote configuration, as a remote level would, and the bot plays it as a player would.
#include <gtest/gtest.h>

#include <fstream>

#include "level/records/LevelDataInfo.h"
#include "play/PlayWorld.h"
#include "templates/levels/PackedLevels.h"

namespace lf::test {
namespace {

class LayoutPlay : public PlayWorld {
protected:
    void SetUp() override { GameFolderTest::SetUp(); }

    // Starts the game with level 1 replaced by the shipped level of list index `index`.
    void StartWithLevel(size_t index) {
        const LevelDataInfo list = PackedLevelDataInfo();
        ASSERT_LT(index, list.levelDatas.size());
        SeeStartLesson();
        const std::string file = folder + "-remote.json";
        std::ofstream(file) << Json::MakeObject({{"RemoteLevel_1", list.levelDatas[index]}}).Dump();
        GameOptions options = Options();
        options.remoteConfigFile = file;
        StartGame(options);
        Step(kEnterGame + 1);
        ASSERT_FALSE(State().At("loading").AsBool());
    }
};

TEST_F(LayoutPlay, EveryLayoutPlaysFromItsStartToAWinOrALoss) {
    // 001 Normal, 002 TwoLaneNormal, 003 TwoLaneGateMover, 004 ThreeLane, 005 TwoLaneRight.
    for (size_t index : {0u, 1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(index);
        StartWithLevel(index);
        const Json answer = Json::Parse(Do("play 240"));
        const std::string outcome = answer.At("outcome").AsString();
        EXPECT_TRUE(outcome == "won" || outcome == "lost") << answer.Dump();
        EXPECT_EQ(Failures(), 0);
        driver->Execute("quit");
        driver.reset();
        std::filesystem::remove_all(folder);
    }
}

}  // namespace
}  // namespace lf::test
