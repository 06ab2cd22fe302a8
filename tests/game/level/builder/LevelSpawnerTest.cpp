/*
 * Builds whole levels through the spawner in a test world and inspects what then stands on the
 * track. A test fills the list, the remote table or the override first, awaits the build, and
 * reads the squad size, the live objects and the captured log lines. As the list levels carry
 * their own number as squad size, that size also shows which level was built.
 */
#include "level/builder/LevelSpawner.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/save/ProgressData.h"
#include "game/level/LevelWorld.h"
#include "game/level/data/OpensslLevel.h"
#include "level/builder/PlacementLimit.h"
#include "level/builder/RemoteLevelLoader.h"
#include "level/obstacles/Barrel.h"
#include "services/analytics/PlayerDataTracker.h"

namespace lf::test {
namespace {

using LevelSpawnerWorld = LevelWorld;

bool Logged(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(LevelSpawnerWorld, AnswersTheLevelStartWithItself) {
    // The event is held here because the listener writes its answer into it; the spawner must have
    // done so by the time Raise returns.
    auto event = std::make_shared<StartLevelEvent>();
    EventManager::Raise(event);
    EXPECT_EQ(event->levelSpawner.Get(), spawner);
}

TEST_F(LevelSpawnerWorld, PlaysTheListAgainPastItsEnd) {
    NumberedList(30);
    const struct {
        // A loopLevel of -1 stands for a number inside the list. Level 30 of 30 is still inside,
        // while 60 wraps to 30 and counts as looped, although both start with 30 soldiers.
        int level, soldiers, loopLevel;
    } cases[] = {{31, 1, 1}, {60, 30, 30}, {30, 30, -1}, {7, 7, -1}};
    for (auto c : cases) {
        // Without this, the "Random Level: 30" line from level 60 would still be there when level
        // 30 expects none.
        logged.clear();
        Await(spawner->SpawnLevel(c.level));
        EXPECT_EQ(Soldiers(), c.soldiers) << c.level;
        EXPECT_EQ(PlayerDataTracker::LoopLevel(), c.loopLevel) << c.level;
        EXPECT_EQ(Logged(logged, fmt::format("Random Level: {}", c.soldiers)), c.loopLevel > 0) << c.level;
    }
}

TEST_F(LevelSpawnerWorld, SizesTheSquadWithTheKeptAndPendingSoldiers) {
    list.levelDatas.push_back(Encoded(LevelText(10)));
    SavePackage::Default().progressData->pendingAdventureSoldiers = 3;
    // The level's 10 and the 3 pending soldiers make 13; counting these 4 as well would give 17.
    PlayerDataTracker::SetAmountSoldierPlus(4);
    Await(spawner->SpawnLevel(1));
    EXPECT_EQ(Soldiers(), 13);  // kept soldiers count only while "KeepSoldier" is on
}

TEST_F(LevelSpawnerWorld, PrefersTheDebugOverrideAndTheRemoteStringToTheList) {
    NumberedList(5);
    RemoteLevelLoader::Instance().UpdateConfig({{"RemoteLevel_4", Encoded(LevelText(40))}});
    Await(spawner->SpawnLevel(4));
    EXPECT_EQ(Soldiers(), 40);
    // The remote string for level 4 is still in the table, so 44 shows that the override outranks
    // it.
    Global::SetCurrentLevelData(Encoded(LevelText(44)));
    Await(spawner->SpawnLevel(4));
    EXPECT_EQ(Soldiers(), 44);
    Global::SetCurrentLevelData("");
}

TEST_F(LevelSpawnerWorld, ReplacesAHostileRemoteLevelAndGoesOn) {
    NumberedList(9);
    // The text has no mapData, so it does not read as a level. Its 99 soldiers would show up at
    // once if it were used; a replacement has 1 to 6.
    RemoteLevelLoader::Instance().UpdateConfig({{"RemoteLevel_7", Encoded(R"({"playerData": {"amountStart": 99}})")}});
    Await(spawner->SpawnLevel(7));
    EXPECT_GE(Soldiers(), 1);
    EXPECT_LE(Soldiers(), 6);
    EXPECT_FALSE(errors.empty());
}

TEST_F(LevelSpawnerWorld, BuildsALevelStringMadeWithGzipAndOpenssl) {
    list.levelDatas.push_back(kOpensslLevel);
    Await(spawner->SpawnLevel(1));
    EXPECT_EQ(Soldiers(), 12);
    // Other errors are tolerated; what matters is that the string itself was read and not
    // replaced.
    for (const std::string& error : errors) EXPECT_EQ(error.find("does not read"), std::string::npos) << error;
}

TEST_F(LevelSpawnerWorld, LeavesTheTrackEmptyWithoutALevelList) {
    Await(spawner->SpawnLevel(3));
    EXPECT_TRUE(Logged(errors, "LevelSpawner: the level list is empty; level 3 is left empty."));
}

}  // namespace
}  // namespace lf::test

namespace lf::test {
namespace {

TEST_F(LevelSpawnerWorld, PlacesNoMoreThanABuildsShareOfAHugeLevel) {
    std::string barrels;
    for (int i = 0; i < PlacementLimit::MaxObjects + 50; ++i)
        barrels += fmt::format(R"({}{{"pos": {{"x": 0, "y": 0, "z": {}}}, "hp": 5}})", i ? ", " : "", 20 + i);
    std::string level = LevelText(4);
    // 17 is the length of the empty barrelDatas entry, from its opening quote to the closing
    // bracket. The search must match that spacing exactly, since replace throws when find returns
    // npos.
    level.replace(level.find(R"("barrelDatas": [])"), 17, R"("barrelDatas": [)" + barrels + "]");
    list.levelDatas.push_back(Encoded(level));
    Await(spawner->SpawnLevel(1));
    EXPECT_EQ(Live<Barrel>().size(), static_cast<size_t>(PlacementLimit::MaxObjects));
    EXPECT_EQ(Soldiers(), 4);  // the rest of the build goes on
}

}  // namespace
}  // namespace lf::test

#include "level/bosses/BossController.h"
#include "level/gates/GateSingle.h"
#include "level/gates/GateTwo.h"

namespace lf::test {
namespace {

// Two boss groups, the far one ending the run; a one-value gate and a two-value gate.
const std::string kBossesAndGates = R"("bossDatas": [
        {"bossDatas": [{"pos": {"x": 0, "y": 0, "z": 40}, "type": 1, "hp": 50}], "endGame": false, "stopBehind": true},
        {"bossDatas": [{"pos": {"x": 0, "y": 0, "z": 90}, "type": 12, "hp": 80}], "endGame": true, "stopBehind": false}],
    "gateDatas": [{"pos": {"x": 0, "y": 0, "z": 20}, "values": [5]},
                  {"pos": {"x": 0, "y": 0, "z": 25}, "values": [5, -3]}])";

TEST_F(LevelSpawnerWorld, PlacesBossesByTheLevelTypeAndGatesByTheirValueCount) {
    const struct {
        // For type 0 stopBehind follows the record, true then false. For type 2 the record's value
        // gives way: stopBehind and stopAtPlayer hold for the end group alone, and
        // attackWhileMoving for the near group alone.
        const char* levelType;
        bool stopBehind[2], stopAtPlayer[2], attackWhileMoving[2];  // the near group, then the end group
    } cases[] = {
        {"2", {false, true}, {false, true}, {true, false}},  // the gate-mover lane type
        {"0", {true, false}, {true, true}, {false, false}},
    };
    for (const auto& c : cases) {
        std::string level = LevelText(3, kBossesAndGates, c.levelType);
        // The level text brings empty arrays under these two names. They are cut out so that each
        // key stands once, with the filled arrays; erase throws if the text is not found.
        for (const char* empty : {R"("bossDatas": [], )", R"("gateDatas": [], )"})
            level.erase(level.find(empty), std::string(empty).size());
        list.levelDatas = {Encoded(level)};
        Await(spawner->SpawnLevel(1));
        std::vector<BossController*> bosses = Live<BossController>();
        // The loop below indexes both bosses, so a wrong count has to stop the test here. In the
        // second case it also shows that the first build's bosses are gone.
        ASSERT_EQ(bosses.size(), 2u) << c.levelType;
        // Sorting by distance puts the near group at index 0 and the end group at index 1,
        // whatever order Live returns.
        std::sort(bosses.begin(), bosses.end(),
                  [](auto* a, auto* b) { return a->Tf().Position().z < b->Tf().Position().z; });
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(bosses[i]->IsEndGame(), i == 1) << c.levelType << " boss " << i;
            EXPECT_EQ(bosses[i]->IsStopBehind(), c.stopBehind[i]) << c.levelType << " boss " << i;
            EXPECT_EQ(bosses[i]->StopAtPlayer(), c.stopAtPlayer[i]) << c.levelType << " boss " << i;
            EXPECT_EQ(bosses[i]->AttackWhileMoving(), c.attackWhileMoving[i]) << c.levelType << " boss " << i;
        }
        EXPECT_EQ(Live<GateSingle>().size(), 1u) << c.levelType;
        EXPECT_EQ(Live<GateTwo>().size(), 1u) << c.levelType;
    }
}

}  // namespace
}  // namespace lf::test
