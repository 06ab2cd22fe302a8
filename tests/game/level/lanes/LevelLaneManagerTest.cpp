/*
 * Checks how the lane manager turns a level's reward records into obstacles with reward gates
 * behind them, and how a lane moves up when its obstacle falls. Each test fills a MapData, builds
 * it and reads positions from the live objects. A lane is a root with stages in a row: destroying
 * the current obstacle sends that stage's gates rolling and pulls the root towards the squad by
 * the stage's length. That length is 4 plus 2.5 for each gate, which explains the positions
 * expected throughout.
 */
#include "level/lanes/LevelLaneManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/level/LevelWorld.h"
#include "level/gates/GateRewardLane.h"
#include "level/obstacles/Barrel.h"
#include "level/obstacles/ContainmentPod.h"
#include "level/obstacles/TireTower.h"
#include "run/movers/ForwardMover.h"

namespace lf::test {
namespace {

// Adds to the level world the builders for lane records and the readers for what was laid out. The
// manager is a shared instance, so lanes refers to it and does not own it.
class LaneWorld : public LevelWorld {
protected:
    LaneWorld() : lanes(LevelLaneManager::Instance()) {}

    static LaneObjectData Tower(std::vector<RewardLane> rewards) {
        return {ObjectLaneType::TireTower, 3, 30, false, false, std::move(rewards)};
    }
    static std::vector<RewardLane> Plus(int count) { return std::vector<RewardLane>(count, RewardLane{false, 2}); }

    // Waits for the set-up to finish, so the tests can look at the lanes right after it.
    void Build(MapData map) { Await(lanes.SetUp(std::move(map))); }

    // The z of each live object of type T, nearest first.
    template <typename T>
    static std::vector<float> Zs() {
        std::vector<float> zs;
        for (T* object : Live<T>()) zs.push_back(object->Owner().Tf().Position().z);
        // Sorted so that the expectations do not depend on the order of the live objects.
        std::sort(zs.begin(), zs.end());
        return zs;
    }
    // Null when no tower stands within 0.01 of z. The tests use the result unchecked, so the z
    // they pass has to be exact.
    static TireTower* TowerAt(float z) {
        for (TireTower* tower : Live<TireTower>())
            if (std::abs(tower->Tf().Position().z - z) < 0.01f) return tower;
        return nullptr;
    }
    // A gate is on its way once it has left the lane's root and its own mover runs at 10. While
    // parked it is still a child of the root and moves along with it.
    static bool Rolling(const GateRewardLane& gate) {
        const ForwardMover* mover = gate.Owner().Get<ForwardMover>();
        return mover && mover->speed == 10 && gate.Tf().Parent() == nullptr;
    }
    static BossData BossAt(float z) {
        BossData boss;
        boss.pos = {0, 0, z};
        return boss;
    }
    // Starts at 0 and falls by the length of each stage that is passed.
    float RootZ() const { return lanes.MainLane().root->Position().z; }

    LevelLaneManager& lanes;
};

TEST_F(LaneWorld, LaysOutStagesOneStageLengthApart) {
    MapData map;
    map.levelType = LevelType::TwoLaneNormal;
    map.laneRewardData.laneObjectDatas = {Tower(Plus(3)), Tower({}), Tower(Plus(1))};
    Build(map);
    EXPECT_FLOAT_EQ(lanes.MainLane().root->LocalPosition().x, -3.2f);
    // The first obstacle stands at 12 and each next one a stage length further: 12 + 11.5 = 23.5,
    // then 23.5 + 4 = 27.5.
    EXPECT_EQ(Zs<TireTower>(), (std::vector<float>{12, 23.5f, 27.5f}));  // lengths 11.5 and 4
    // Gates start 3 behind their obstacle and follow 2.5 apart; the tower without rewards adds
    // none.
    EXPECT_EQ(Zs<GateRewardLane>(), (std::vector<float>{15, 17.5f, 20, 30.5f}));
    const std::vector<float> lengths = {11.5f, 4, 6.5f};
    for (size_t i = 0; i < lengths.size(); ++i) EXPECT_FLOAT_EQ(lanes.MainLane().stages[i].length, lengths[i]);
}

TEST_F(LaneWorld, APodReleasesItsFirstRewardAsSoldiersAndParksTheRestAsGates) {
    MapData map;
    map.levelType = LevelType::ThreeLane;
    map.laneRewardData.laneObjectDatas = {
        {ObjectLaneType::ContainmentPod, 0, 20, false, false, {{false, 5.7f}, {false, 3}, {true, 2}}}};
    map.laneRight.laneObjectDatas = {Tower(Plus(2))};
    Build(map);
    std::vector<ContainmentPod*> pods = Live<ContainmentPod>();
    ASSERT_EQ(pods.size(), 1u);
    // 5.7 gives 5 soldiers, the fraction being cut off. The other two rewards become gates, so the
    // stage is 4 + 2 x 2.5 = 9 long.
    EXPECT_EQ(pods[0]->Reward(), 5);
    EXPECT_FLOAT_EQ(pods[0]->Tf().Position().x, -4.1f);
    EXPECT_FLOAT_EQ(lanes.MainLane().stages[0].length, 9);
    ASSERT_NE(lanes.RightLane(), nullptr);
    EXPECT_FLOAT_EQ(lanes.RightLane()->root->Position().x, 4.1f);
    // Each z appears twice: the pod's two gates and the right tower's two stand side by side.
    EXPECT_EQ(Zs<GateRewardLane>(), (std::vector<float>{15, 15, 17.5f, 17.5f}));
}

TEST_F(LaneWorld, SpreadsTheGateColumnToTheNearestEndBoss) {
    // The column runs from 10 to the nearest end boss in equal gaps: 50 / 4 = 12.5 for five gates
    // up to 60. Without such a boss the gap is 2.5, a single gate goes to the boss itself, and a
    // boss in front of 10 leaves every gate at 10.
    const struct {
        std::vector<float> bossZ;
        int gates;
        std::vector<float> zs;
    } cases[] = {
        {{60, 80}, 5, {10, 22.5f, 35, 47.5f, 60}},
        {{}, 5, {10, 12.5f, 15, 17.5f, 20}},
        {{60}, 1, {60}},
        {{4}, 3, {10, 10, 10}},
    };
    for (const auto& c : cases) {
        MapData map;
        map.levelType = LevelType::TwoLaneGateMover;
        map.laneMoverReward.assign(static_cast<size_t>(c.gates), RewardLane{false, 4});
        BossObstacle group;
        group.endGame = true;
        for (float z : c.bossZ) group.bossDatas.push_back(BossAt(z));
        if (!c.bossZ.empty()) map.bossDatas.push_back(group);
        BossObstacle near;  // not the end: never counts
        near.bossDatas.push_back(BossAt(1));
        map.bossDatas.push_back(near);
        // Removes the gates of the case before, which Zs would otherwise count as well.
        pools->ResetAll();
        Build(map);
        EXPECT_EQ(Zs<GateRewardLane>(), c.zs);
    }
}

TEST_F(LaneWorld, MovesUpOneStageWhenItsObstacleFalls) {
    MapData map;
    map.levelType = LevelType::TwoLaneNormal;
    map.laneRewardData.laneObjectDatas = {Tower(Plus(2)), Tower(Plus(1)), Tower({})};
    Build(map);
    // Copied before the tower falls, so that the gates can be followed whatever the lane does with
    // its list.
    const std::vector<Ref<GateRewardLane>> first = lanes.MainLane().stages[0].rewards;
    StartRun();
    TowerAt(12)->Hit(100);
    for (const auto& gate : first) EXPECT_TRUE(Rolling(*gate));
    // Ten frames at that speed are 3 units, a third of the way to the next stage.
    Frames(10);  // 18 units a second
    EXPECT_NEAR(RootZ(), -3, 0.05f);
    GameRunManager::Instance().Pause();
    Frames(30);
    EXPECT_NEAR(RootZ(), -3, 0.05f);
    GameRunManager::Instance().Play();
    // The 6 units left need 20 frames; the extra ones show that the root stops at -9.
    Frames(30);
    EXPECT_FLOAT_EQ(RootZ(), -9);  // snapped onto one stage length
    EXPECT_EQ(lanes.MainLane().index, 1);
    // It was built at 12 + 9 = 21 and came 9 closer with the root.
    EXPECT_NEAR(TowerAt(12)->Tf().Position().z, 12, 0.01f);  // the next obstacle took its place
}

TEST_F(LaneWorld, RemembersAnObstacleDestroyedBeforeItsTurn) {
    MapData map;
    map.levelType = LevelType::TwoLaneRight;
    map.laneRewardData.laneObjectDatas = {Tower(Plus(1)), Tower(Plus(1)), Tower({})};
    Build(map);
    const Ref<GateRewardLane> second = lanes.MainLane().stages[1].rewards[0];
    StartRun();
    // The stages are 6.5 long, so the second tower stands at 12 + 6.5.
    TowerAt(18.5f)->Hit(100);  // the second stage's, while the first still stands
    Frames(20);
    EXPECT_FALSE(Rolling(*second));
    EXPECT_EQ(RootZ(), 0);
    TowerAt(12)->Hit(100);
    // Both stages are passed in one go: 13 units at 18 a second take about 0.7 s.
    Run(2);
    EXPECT_TRUE(Rolling(*second));
    EXPECT_EQ(lanes.MainLane().index, 2);  // the lane went on to the third stage
    EXPECT_FLOAT_EQ(RootZ(), -13);
    EXPECT_NEAR(TowerAt(12)->Tf().Position().z, 12, 0.01f);
}

TEST_F(LaneWorld, BuildsNothingForALevelWithoutLanes) {
    MapData map;
    // The level type is left at its default. Rewards are given all the same, so the empty result
    // comes from the type and not from missing records.
    map.laneRewardData.laneObjectDatas = {Tower(Plus(2))};
    Build(map);
    EXPECT_FALSE(lanes.IsActive());
    EXPECT_TRUE(Live<TireTower>().empty());
}

}  // namespace
}  // namespace lf::test
