/*
 * Plays endless mode from its layout to the distance it reports. Some tests go through
 * SpawnEndless with the shipped layout; others hand a small EndlessModeDefineSO to a generator of
 * their own, with opening chunks first and loop chunks second. Prepare already places the first
 * stretch of track, so gates and towers can be examined before a run starts, while distance and
 * speed need StartRun and elapsed frames.
 */
#include "level/endless/EndlessModeSpawner.h"

#include <gtest/gtest.h>

#include "foundation/save/ProgressData.h"
#include "game/level/LevelWorld.h"
#include "level/endless/EndlessChunkSpawner.h"
#include "level/gates/GateSingle.h"
#include "level/obstacles/TireTower.h"
#include "run/squad/CrowdManager.h"

namespace lf::test {
namespace {

class EndlessWorld : public LevelWorld {
protected:
    // Dereferences without a check, so a test asserts endlessSpawner before calling this.
    EndlessModeSpawner& Spawner() { return *spawner->endlessSpawner; }

    // Runs while the squad lives, up to `seconds`; the metres reported meanwhile.
    std::vector<int32_t> RunAndListen(double seconds) {
        std::vector<int32_t> reported;
        auto token = main->EndlessScoreChanged.Connect([&](int32_t meters) { reported.push_back(meters); });
        // Steps one frame at a time, 60 to the second, so that listening ends with the frame in
        // which the squad falls. For 60 s that is at most 3600 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && GameRunManager::Instance().IsRunning(); ++frame)
            Frames(1);
        // The handler writes to a local vector, so it must be disconnected before this function
        // returns.
        main->EndlessScoreChanged.Disconnect(token);
        return reported;
    }
};

TEST_F(EndlessWorld, TheShippedLayoutCanBePlayed) { EXPECT_TRUE(LevelSpawner::HasEndlessData()); }

TEST_F(EndlessWorld, FillsTheFirst100MetresAndKeepsGeneratingWhileTheRunGoes) {
    Await(spawner->SpawnEndless());
    ASSERT_TRUE(spawner->endlessSpawner);
    EXPECT_TRUE(Spawner().IsGenerating());
    EXPECT_EQ(Soldiers(), 1);
    EXPECT_GT(Live<GateSingle>().size(), 0u);                     // every map starts with gates
    PlayerManager::Instance().crowdManager->AddMany(400, false);  // a squad that outlives the test
    StartRun();
    const std::vector<int32_t> reported = RunAndListen(60);
    EXPECT_TRUE(GameRunManager::Instance().IsRunning())
        << spawner->EndlessDistanceMeters() << " m, soldiers " << Soldiers();
    EXPECT_TRUE(Spawner().IsGenerating()) << (errors.empty() ? "" : errors.front());
    // 60 s from 3 m/s upward: past the ramp and into the steps.
    EXPECT_GT(spawner->EndlessDistanceMeters(), 210);
    // A steady 3 m/s would cover only 180 m in 60 s, so the 210 m above already need a rising
    // speed.
    EXPECT_GT(spawner->EndlessMoveSpeed(), 4.2f);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), spawner->EndlessDistanceMeters());
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    // Sorted and without equal neighbours means that the reported metres rise strictly.
    EXPECT_EQ(std::adjacent_find(reported.begin(), reported.end()), reported.end());  // once per change
    for (const std::string& error : errors) EXPECT_EQ(error.find("Endless"), std::string::npos) << error;
}

TEST_F(EndlessWorld, RecordsTheMapOncePerRun) {
    Await(spawner->SpawnEndless());
    ProgressData& progress = *SavePackage::Default().progressData;
    spawner->RecordEndlessMapStarted();
    // The second call in the same run must add nothing. The stored index is the level number less
    // one.
    spawner->RecordEndlessMapStarted();
    EXPECT_EQ(progress.playedEndlessMapIndices, std::vector<int32_t>{spawner->EndlessLevelNumber() - 1});
    EXPECT_EQ(progress.recentEndlessMapIndices, std::vector<int32_t>{spawner->EndlessLevelNumber() - 1});
    // Each SpawnEndless opens a new run that may record again. After five runs the recent list
    // still holds just two entries.
    for (int run = 0; run < 4; ++run) {
        Await(spawner->SpawnEndless());
        spawner->RecordEndlessMapStarted();
    }
    EXPECT_EQ(progress.recentEndlessMapIndices.size(), 2u);
    EXPECT_NE(progress.recentEndlessMapIndices[0], progress.recentEndlessMapIndices[1]);  // two maps alternate
}

TEST_F(EndlessWorld, AChunkThatDoesNotReadStopsTheGeneratorAndTheScore) {
    EndlessModeDefineSO define;
    ChunkDefine good;
    good.dataDefault = Encoded(R"({"gateDatas": [{"pos": {"z": 0}, "slot": 3, "values": [3]}]})");
    ChunkDefine broken = good;
    broken.dataDefault = "not a chunk";
    // Two good opening chunks with one gate each account for the two gates counted below; the
    // broken chunk places none.
    define.endlessLevels.push_back({{good, good}, {broken}});
    EndlessModeSpawner& generator = builderObject->Add<EndlessModeSpawner>();
    ASSERT_TRUE(generator.Prepare(&define, {}));
    EXPECT_FALSE(generator.IsGenerating());  // the first 100 m reach the broken loop chunk
    EXPECT_EQ(Live<GateSingle>().size(), 2u);
    StartRun();
    Run(2);
    EXPECT_EQ(generator.DistanceMeters(), 0);
    EXPECT_FALSE(errors.empty());
}

TEST_F(EndlessWorld, SpacesChunksByTheirGapFromThePreviousEnd) {
    EndlessModeDefineSO define;
    ChunkDefine first, second;
    // The opening chunk starts at 25 m, so its towers at 0 and 30 stand at 25 and 55. Its
    // chunkSpace of 50 has no effect there.
    first.dataDefault = Encoded(R"({"chunkSpace": 50, "tireTowerDatas": [
        {"tireData": {"pos": {"z": 0}, "hp": 5, "amountTire": 1}}, {"tireData": {"pos": {"z": 30}, "hp": 5,
        "amountTire": 1}}]})");
    // A gap of 0.5 is raised to one metre: 55 + 1 = 56. This chunk's only tower is both its start
    // and its end, so the next copy stands at 57.
    second.dataDefault = Encoded(R"({"chunkSpace": 0.5, "tireTowerDatas": [
        {"tireData": {"pos": {"z": 0}, "hp": 5, "amountTire": 1}, "weaponIndex": 3}]})");
    define.endlessLevels.push_back({{first}, {second}});
    EndlessModeSpawner& generator = builderObject->Add<EndlessModeSpawner>();
    ASSERT_TRUE(generator.Prepare(&define, {}));
    std::vector<float> zs;
    // Live promises no order by distance here, so the positions are sorted before they are
    // compared. Whole metres are exact in float, which allows plain equality.
    for (TireTower* tower : Live<TireTower>()) zs.push_back(tower->Tf().Position().z);
    std::sort(zs.begin(), zs.end());
    // 25 and 55 for the first chunk, whatever its gap; then 56, 87, ... each one metre after the last end.
    ASSERT_GE(zs.size(), 4u);
    EXPECT_EQ((std::vector<float>(zs.begin(), zs.begin() + 4)), (std::vector<float>{25, 55, 56, 57}));
    EXPECT_LE(zs.back(), 100);
}

}  // namespace
}  // namespace lf::test

namespace lf::test {
namespace {

TEST_F(EndlessWorld, TheTimedChunkSpawnerSwitchesItselfOff) {
    EndlessChunkSpawner& timed = builderObject->Add<EndlessChunkSpawner>();
    // Adding the component leaves it disabled, yet its two formulas can still be called directly.
    EXPECT_FALSE(timed.Enabled());
    timed.postRampTimeScalePerMinute = 0.3f;
    // The scale climbs by 0.35 over the first 120 s, then by 0.3 per minute up to 2. At 240 s that
    // is 1.35 + 2 * 0.3 = 1.95; at 600 s the sum of 3.75 is capped.
    const std::pair<float, float> scales[] = {{0, 1}, {60, 1.175f}, {120, 1.35f}, {240, 1.95f}, {600, 2}};
    for (auto [elapsed, scale] : scales) EXPECT_FLOAT_EQ(timed.RampTimeScale(elapsed), scale) << elapsed;
    // The wait falls evenly from 8 to 4 over 120 s, passing 6 halfway, and then stays at 4.
    const std::pair<float, float> waits[] = {{0, 8}, {60, 6}, {120, 4}, {500, 4}};
    for (auto [elapsed, wait] : waits) EXPECT_FLOAT_EQ(timed.NextSpawnInterval(elapsed), wait) << elapsed;
}

}  // namespace
}  // namespace lf::test
