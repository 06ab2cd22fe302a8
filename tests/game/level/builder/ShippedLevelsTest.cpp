// Every level and endless chunk that the game ships, built by the game's own builders: each places what its
// record holds, and none is replaced or stops the endless generator.
#include <gtest/gtest.h>

#include <string>

#include "game/level/LevelWorld.h"
#include "level/bosses/BossController.h"
#include "level/endless/EndlessModeSpawner.h"
#include "level/gates/GateFixed.h"
#include "level/gates/GateMulti.h"
#include "level/gates/GateRewardLane.h"
#include "level/gates/GateSingle.h"
#include "level/gates/GateTwo.h"
#include "level/obstacles/Barrel.h"
#include "level/obstacles/ContainmentPod.h"
#include "level/obstacles/TireTower.h"
#include "level/records/LevelDataSO.h"
#include "templates/levels/PackedLevels.h"

namespace lf::test {
namespace {

// How many of each placed kind a level's record asks for, the stages of its side lanes included.
struct Placed {
    // Found fills these fields by position. They all have the same type, so a changed order would
    // still compile and compare the wrong kinds.
    size_t gateSingle = 0, gateTwo = 0, gateMulti = 0, gateFixed = 0, rewardGates = 0;
    size_t towers = 0, barrels = 0, pods = 0, bosses = 0;

    friend bool operator==(const Placed&, const Placed&) = default;
};

// GoogleTest uses this to print both tallies when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << "gates " << p.gateSingle << "/" << p.gateTwo << "/" << p.gateMulti << "/" << p.gateFixed
               << ", reward gates " << p.rewardGates << ", towers " << p.towers << ", barrels " << p.barrels
               << ", pods " << p.pods << ", bosses " << p.bosses;
}

// Works out the expected tally from the record alone, without asking the builders, so that it can
// be held against the live objects.
Placed Wanted(const MapData& map) {
    Placed wanted;
    for (const GateData& gate : map.gateDatas) ++(gate.values.size() == 1 ? wanted.gateSingle : wanted.gateTwo);
    wanted.gateMulti = map.gateMultiDatas.size();
    wanted.gateFixed = map.gateFixedDatas.size();
    wanted.towers = map.tireTowerDatas.size();
    // Barriers are expected to stand on the track as Barrel objects, so both lists go into one
    // count.
    wanted.barrels = map.barrelDatas.size() + map.barrierDatas.size();
    wanted.pods = map.podDatas.size();
    for (const BossObstacle& group : map.bossDatas) wanted.bosses += group.bossDatas.size();
    // This type counts one reward gate per laneMoverReward entry and returns before the side
    // lanes, which add nothing to its tally.
    if (map.levelType == LevelType::TwoLaneGateMover) {
        wanted.rewardGates = map.laneMoverReward.size();
        return wanted;
    }
    if (map.levelType == LevelType::Normal) return wanted;
    const bool threeLanes = map.levelType == LevelType::ThreeLane;
    // The right lane counts for three-lane levels only; the null entry stands for its absence and
    // is skipped below.
    for (const LaneRewardData* lane : {&map.laneRewardData, threeLanes ? &map.laneRight : nullptr}) {
        if (!lane) continue;
        for (const LaneObjectData& stage : lane->laneObjectDatas) {
            const bool pod = stage.type == ObjectLaneType::ContainmentPod;
            // A stage that is neither tower nor pod counts as a barrel. A pod with three rewards
            // adds one pod and two gates; one with no rewards adds no gates, and the emptiness
            // check keeps the unsigned 0 - 1 from wrapping.
            ++(stage.type == ObjectLaneType::TireTower ? wanted.towers : pod ? wanted.pods : wanted.barrels);
            // A pod's first entry is the soldiers it releases, not a gate.
            wanted.rewardGates += stage.rewards.size() - (pod && !stage.rewards.empty() ? 1 : 0);
        }
    }
    return wanted;
}

class ShippedLevels : public LevelWorld {
protected:
    static Placed Found() {
        return {Live<GateSingle>().size(), Live<GateTwo>().size(),        Live<GateMulti>().size(),
                Live<GateFixed>().size(),  Live<GateRewardLane>().size(), Live<TireTower>().size(),
                Live<Barrel>().size(),     Live<ContainmentPod>().size(), Live<BossController>().size()};
    }
};

TEST_F(ShippedLevels, EachLevelBuildsWithAllItsRecordHolds) {
    list = PackedLevelDataInfo();
    ASSERT_FALSE(list.levelDatas.empty());
    for (size_t index = 0; index < list.levelDatas.size(); ++index) {
        // Level numbers start at 1, list indices at 0.
        const int number = static_cast<int>(index) + 1;
        SCOPED_TRACE(number);
        // The level is decoded here a second time, apart from the spawner, to have a record to
        // compare with.
        const std::optional<LevelDataSO> level =
            LevelDataSO::FromJsonText(LevelConvert::Decode(list.levelDatas[index], LevelConvert::PassPhrase()));
        ASSERT_TRUE(level);
        errors.clear();
        // The tally below covers everything live, so it matches only if this build has also
        // cleared away the level before.
        Await(spawner->SpawnLevel(number));
        // A level that fails to read is replaced, with an error; the background logs its fog as one.
        for (const std::string& error : errors) EXPECT_EQ(error.rfind("[FOG]", 0), 0u) << error;
        EXPECT_EQ(Found(), Wanted(level->mapData));
        EXPECT_EQ(Soldiers(), level->playerData.amountStart);
    }
}

TEST_F(ShippedLevels, EachChunkBuildsAndKeepsTheGeneratorGoing) {
    const std::vector<ChunkDataInfo> tiers = PackedChunkDataInfos();
    ASSERT_FALSE(tiers.empty());
    EndlessModeSpawner& generator = builderObject->Add<EndlessModeSpawner>();
    size_t chunks = 0;
    for (const ChunkDataInfo& tier : tiers) {
        for (const ChunkDataPack& pack : tier.chunkDataPacks) {
            for (const std::string& chunk : pack.datas) {
                // Puts the decoded chunk into any failure message, since a chunk has no number to
                // name it by.
                SCOPED_TRACE(LevelConvert::Decode(chunk, LevelConvert::PassPhrase()));
                // The chunk alone, played again and again.
                EndlessModeDefineSO define;
                ChunkDefine slot;
                slot.dataDefault = chunk;
                // The same slot serves as opening chunk and as loop chunk, so nothing else can be
                // generated.
                define.endlessLevels.push_back({{slot}, {slot}});
                errors.clear();
                ASSERT_TRUE(generator.Prepare(&define, {}));
                EXPECT_TRUE(generator.IsGenerating());
                // The message is evaluated only on failure, when errors has a front element to
                // read.
                EXPECT_TRUE(errors.empty()) << errors.front();
                // One generator serves all chunks, so it is stopped while the define it was given
                // still exists, and the pools take back its objects before the next chunk.
                generator.StopSpawning();
                pools->ResetAll();
                ++chunks;
            }
        }
    }
    // Tiers without any chunks would otherwise pass with nothing tested.
    EXPECT_GT(chunks, 0u);
}

}  // namespace
}  // namespace lf::test
