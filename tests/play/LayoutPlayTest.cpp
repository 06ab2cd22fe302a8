// Each track layout played through the driver from its start to a win or a loss: the level comes from
// remote configuration, as a remote level would, and the bot plays it as a player would.
#include <gtest/gtest.h>

#include <fstream>

#include "level/codec/LevelConvert.h"
#include "level/lanes/LevelLaneManager.h"
#include "level/records/LevelDataInfo.h"
#include "level/records/LevelDataSO.h"
#include "level/records/LevelType.h"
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

// Which of the walls between the track and its side lanes stand: the left one, the pair, the right one.
std::string WallsShown() {
    const LevelLaneManager& lanes = LevelLaneManager::Instance();
    std::string shown;
    for (const Ref<SceneObject>& walls : {lanes.twoLaneWalls, lanes.threeLaneWalls, lanes.wall2LaneRight})
        shown += walls && walls->ActiveInHierarchy() ? '1' : '0';
    return shown;
}

// The list index of the first shipped level of each layout, in the order of the layouts.
std::vector<size_t> FirstLevelOfEachLayout() {
    const LevelDataInfo list = PackedLevelDataInfo();
    std::vector<size_t> first(std::size(LevelTypeNames), list.levelDatas.size());
    for (size_t index = list.levelDatas.size(); index-- > 0;) {
        const std::optional<LevelDataSO> level =
            LevelDataSO::FromJsonText(LevelConvert::Decode(list.levelDatas[index], LevelConvert::PassPhrase()));
        if (level) first[static_cast<size_t>(level->mapData.levelType)] = index;
    }
    return first;
}

TEST_F(LayoutPlay, EveryLayoutPlaysFromItsStartToAWinOrALoss) {
    // Normal, TwoLaneNormal, TwoLaneGateMover, ThreeLane, TwoLaneRight.
    const char* walls[] = {"000", "100", "000", "010", "001"};
    const std::vector<size_t> levels = FirstLevelOfEachLayout();
    for (size_t layout = 0; layout < levels.size(); ++layout) {
        SCOPED_TRACE(LevelTypeNames[layout]);
        StartWithLevel(levels[layout]);
        EXPECT_EQ(WallsShown(), walls[layout]);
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
