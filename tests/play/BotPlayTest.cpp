// The driver's bot on small tracks made for it: it plays as a fair player would, taking what the track offers
// beside the main road as well as on it.
#include <gtest/gtest.h>

#include <fstream>

#include "level/codec/LevelConvert.h"
#include "play/PlayWorld.h"

namespace lf::test {
namespace {

class BotPlay : public PlayWorld {
protected:
    void SetUp() override { GameFolderTest::SetUp(); }

    // Starts the game with level 1 replaced by the level document `text`.
    void StartWithLevel(const std::string& text) {
        SeeStartLesson();
        const std::string file = folder + "-remote.json";
        std::ofstream(file)
            << Json::MakeObject({{"RemoteLevel_1", LevelConvert::Encode(text, LevelConvert::PassPhrase())}}).Dump();
        GameOptions options = Options();
        options.remoteConfigFile = file;
        StartGame(options);
        Step(kEnterGame + 1);
        ASSERT_FALSE(State().At("loading").AsBool());
    }
    int64_t Soldiers() { return State().At("soldiers").AsInt64(); }
};

// Both outer lanes of a three-lane track hold an obstacle with a gate behind it, and a few enemies come from far
// off. The bot shoots the lanes open while the enemies are still far, and runs through the gates.
TEST_F(BotPlay, ShootsTheOuterLanesOpenWhileTheCrowdIsFarAndTakesTheirGates) {
    StartWithLevel(R"({"playerData": {"amountStart": 10}, "mapData": {"levelType": 3,
        "laneRewardData": {"laneObjectDatas": [{"type": 0, "hp": 20, "amountTire": 2, "rewards": [{"value": 5}]}]},
        "laneRight": {"laneObjectDatas": [{"type": 1, "hp": 20, "rewards": [{"value": 4}]}]},
        "tireTowerDatas": [], "barrelDatas": [], "gateDatas": [], "gateMultiDatas": [],
        "enemyDatas": [{"pos": {"x": -0.8, "z": 52}, "scale": {"x": 1, "y": 1, "z": 1}, "hp": 1, "type": 0},
                       {"pos": {"x": 0.8, "z": 52}, "scale": {"x": 1, "y": 1, "z": 1}, "hp": 1, "type": 0}],
        "bossDatas": [{"endGame": true, "bossDatas": [{"type": 0, "pos": {"z": 400},
                       "scale": {"x": 1, "y": 1, "z": 1}, "hp": 50, "killPerSkills": [1]}]}]}})");
    const Json answer = Json::Parse(Do("play 6"));
    EXPECT_EQ(answer.At("outcome").AsString(), "time") << answer.Dump();
    EXPECT_GE(Soldiers(), 15);  // one lane's gate at least, before the enemies arrive
    Do("play 25");
    EXPECT_EQ(Soldiers(), 19);
    EXPECT_EQ(Failures(), 0);
}

}  // namespace
}  // namespace lf::test
