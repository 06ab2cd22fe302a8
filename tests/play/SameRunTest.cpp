// A seeded run plays the same whoever sweeps the shots: the calling thread alone, or the physics workers,
// which share each batch one sweep a job and finish their jobs in whatever order the machine lets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "level/codec/LevelConvert.h"
#include "play/PlayWorld.h"
#include "run/projectiles/ProjectileMovementManager.h"

namespace lf::test {
namespace {

// A big squad against a field of tough enemies: dozens of shots in the air at once, and losses on both sides.
std::string CrowdedLevel() {
    Json enemies = Json::MakeArray();
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 8; ++column)
            enemies.Push(
                Json::MakeObject({{"pos", Json::MakeObject({{"x", -1.75 + 0.5 * column}, {"z", 30 + 8 * row}})},
                                  {"scale", Json::MakeObject({{"x", 1}, {"y", 1}, {"z", 1}})},
                                  {"hp", 60},
                                  {"type", row % 3}}));
    return R"({"playerData": {"amountStart": 80}, "mapData": {"levelType": 3,
        "laneRewardData": {"laneObjectDatas": [{"type": 0, "hp": 20, "amountTire": 2, "rewards": [{"value": 5}]}]},
        "laneRight": {"laneObjectDatas": [{"type": 1, "hp": 20, "rewards": [{"value": 4}]}]},
        "tireTowerDatas": [], "barrelDatas": [], "gateDatas": [], "gateMultiDatas": [], "enemyDatas": )" +
           enemies.Dump() + R"(,
        "bossDatas": [{"endGame": true, "bossDatas": [{"type": 0, "pos": {"z": 400},
                       "scale": {"x": 1, "y": 1, "z": 1}, "hp": 50, "killPerSkills": [1]}]}]}})";
}

class SameRun : public PlayWorld {
protected:
    void SetUp() override { GameFolderTest::SetUp(); }

    // Plays the crowded level from a fresh save with the sweeps computed as `useWorkers` says, and returns the
    // state after every half second.
    std::vector<std::string> Play(bool useWorkers) {
        std::filesystem::remove_all(folder);
        SeeStartLesson();
        const std::string file = folder + "-remote.json";
        std::ofstream(file) << Json::MakeObject({{"RemoteLevel_1",
                                                  LevelConvert::Encode(CrowdedLevel(), LevelConvert::PassPhrase())}})
                                   .Dump();
        GameOptions options = Options();
        options.remoteConfigFile = file;
        options.seed = 23;
        StartGame(options);
        Step(kEnterGame + 1);
        PhysicsWorld& world = Physics::World();
        world.SetWorkerCount(useWorkers ? 3 : 0);
        world.SetMinCommandsForWorkers(1);
        ProjectileMovementManager::Instance().minCommandsPerJob = 1;
        std::vector<std::string> states;
        for (int look = 0; look < 50; ++look) {
            Do("play 0.5");
            _peakShots = std::max(_peakShots, ProjectileMovementManager::Instance().LiveCount());
            states.push_back(Do("state"));
        }
        driver.reset();
        std::filesystem::remove(file);
        return states;
    }

    size_t _peakShots = 0;
};

TEST_F(SameRun, TheSweepsOnWorkerThreadsLeadWhereTheCallingThreadLeads) {
    const std::vector<std::string> alone = Play(false);
    for (int again = 0; again < 2; ++again) {
        const std::vector<std::string> shared = Play(true);
        ASSERT_EQ(shared.size(), alone.size());
        for (size_t look = 0; look < alone.size(); ++look)
            ASSERT_EQ(shared[look], alone[look]) << "after " << (look + 1) * 0.5 << " s of play";
    }
    EXPECT_GE(_peakShots, 12u);  // batches of several jobs each
    EXPECT_NE(alone.front(), alone.back());
}

}  // namespace
}  // namespace lf::test
