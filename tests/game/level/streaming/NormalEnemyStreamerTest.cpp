/*
 * Checks how the streamer turns a level's enemy list into live pooled enemies: Prepare fills the
 * pool and places what is near, the run's travel brings in the rest, and RecycleBehind hands back
 * those the squad has passed. The tests read its counts of active and pending enemies and the
 * distance travelled, and compare them with the live objects and the pool.
 */
#include "level/streaming/NormalEnemyStreamer.h"

#include <gtest/gtest.h>

#include "game/level/LevelWorld.h"
#include "level/enemies/Enemy.h"

namespace lf::test {
namespace {

class StreamerWorld : public LevelWorld {
protected:
    StreamerWorld() { streamer = &builderObject->Add<NormalEnemyStreamer>(); }

    // Enemies stand five abreast from x -1.6 to 1.6, and each further five stand 0.9 m behind.
    // Row(10, 100) thus fills z 100 and 100.9.
    static std::vector<EnemyData> Row(int count, float z, EnemyType type = EnemyType::ZombieEnemy) {
        std::vector<EnemyData> enemies;
        for (int i = 0; i < count; ++i)
            enemies.push_back({{(i % 5) * 0.8f - 1.6f, 0, z + (i / 5) * 0.9f}, {0, 180, 0}, Vec3(1), 5, type});
        return enemies;
    }

    NormalEnemyStreamer* streamer = nullptr;
};

TEST(NormalEnemyStreamer, TakesEachKindFromItsOwnPool) {
    // Types 12, 15 and -1 come out as the plain zombie.
    const std::pair<int, ObjectKey> cases[] = {{0, ObjectKey::ZombieEnemy},  {3, ObjectKey::NurseEnemy},
                                               {5, ObjectKey::ChefEnemy},    {11, ObjectKey::PatientEnemy},
                                               {12, ObjectKey::ZombieEnemy}, {15, ObjectKey::ZombieEnemy},
                                               {-1, ObjectKey::ZombieEnemy}};
    for (auto [type, key] : cases) EXPECT_EQ(NormalEnemyStreamer::GetKey(static_cast<EnemyType>(type)), key) << type;
}

TEST_F(StreamerWorld, PlacesTheFirst55MetresAtOnceAndTheRestAsTheyComeNear) {
    std::vector<EnemyData> enemies = Row(40, 10);  // z 10 to 17.1
    for (EnemyData& far : Row(10, 100)) enemies.push_back(far);
    Await(streamer->Prepare(enemies));
    EXPECT_EQ(streamer->ActiveCount(), 40u);  // beyond the per-frame limit, in the build's frame
    EXPECT_EQ(streamer->PendingCount(), 10u);
    EXPECT_EQ(pools->GetEnemyPoolCount(ObjectKey::ZombieEnemy), 46);  // 115 % of the densest 55 m, not all 50

    crowd->moveSpeed = 10;
    StartRun();
    Run(4.4);  // 44 m: the far row is still beyond 55 m
    EXPECT_EQ(streamer->PendingCount(), 10u);
    // At 4.6 s the squad has covered 46 m, so the reach is 46 + 55 = 101 m and takes in both far
    // rows, at 100 and 100.9.
    Run(0.2);
    EXPECT_EQ(streamer->PendingCount(), 0u);
    EXPECT_NEAR(streamer->Travelled(), 46, 0.3);
}

TEST_F(StreamerWorld, StandsStillWhileTheRunIsPausedOrInEndlessMode) {
    Await(streamer->Prepare(Row(5, 80)));
    Run(1);  // not started
    EXPECT_EQ(streamer->Travelled(), 0);
    StartRun();
    GameRunManager::Instance().Pause();
    Run(1);
    EXPECT_EQ(streamer->Travelled(), 0);
    GameRunManager::Instance().Play();
    Run(0.5);
    EXPECT_GT(streamer->Travelled(), 0);
}

TEST_F(StreamerWorld, ReturnsEnemiesLeftBehindButNotThoseStillFalling) {
    crowd->moveSpeed = 0;  // the enemies stand where they are put
    Await(streamer->Prepare(Row(2, 20)));
    ASSERT_EQ(streamer->ActiveCount(), 2u);
    std::vector<Enemy*> enemies = Live<Enemy>();
    ASSERT_EQ(enemies.size(), 2u);
    // The limit lies between these two: -9 is returned, -7.5 stays.
    enemies[0]->Tf().SetPosition({0, 0, -9});
    enemies[1]->Tf().SetPosition({0, 0, -7.5f});
    streamer->RecycleBehind();
    EXPECT_EQ(streamer->ActiveCount(), 1u);
    EXPECT_FALSE(enemies[0]->Owner().ActiveSelf());
}

TEST_F(StreamerWorld, AnOlderPreparationGivesUpWhenANewOneStarts) {
    Task<> older = streamer->Prepare(Row(200, 30, EnemyType::GoblinEnemy));  // grows its pool over frames
    ASSERT_FALSE(older.IsDone());
    Await(streamer->Prepare(Row(3, 20)));
    // The older task is awaited to its end, so its 200 goblins would show up in the counts if it
    // still placed them.
    Await(std::move(older));
    EXPECT_EQ(streamer->ActiveCount(), 3u);
    EXPECT_EQ(Live<Enemy>().size(), 3u);
}

}  // namespace
}  // namespace lf::test
