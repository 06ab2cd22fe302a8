// The enemy crowd: the far group carried by its root, promotion near the player, steering inside the lane band,
// separation, the staggered checks, the run-state reactions, the clean-up behind the player and a steady state
// that allocates nothing.
#include <gtest/gtest.h>

#include "game/level/EnemyFixture.h"
#include "level/enemies/Enemy.h"
#include "support/AllocationCounter.h"

namespace lf::test {
namespace {

class EnemyCrowdTest : public EnemyWorld {};

TEST_F(EnemyCrowdTest, FarEnemiesMoveAsABlockAndANearOneIsSteeredFromTheFrameItComesNear) {
    StartRun(5, false);
    crowd->moveSpeed = 3;
    Enemy& far = Spawn({2, 0, 30});
    Enemy& near = Spawn({3, 0, 7});  // inside 8 m of the squad at once
    const Vec3 farStart = far.Tf().Position();
    Frame();
    EXPECT_TRUE(crowd->IsMover(&near));
    EXPECT_FALSE(crowd->IsMover(&far));
    EXPECT_EQ(near.Tf().Parent(), crowd->moverEnemyRoot.Get());
    EXPECT_NEAR(far.Tf().Position().z, farStart.z - 3 * float(kFrame), 1e-4f);
    EXPECT_EQ(far.velocity, Vec3(0, 0, -3));
    EXPECT_LT(near.velocity.x, 0);  // drawn toward the player
    Run(3);
    EXPECT_LE(near.Tf().Position().x, 4.0f);  // movers stay in the lane band
    EXPECT_GE(near.Tf().Position().x, -4.0f);
}

TEST_F(EnemyCrowdTest, AMoverThatPassedThePlayerStopsChasingAndIsSentBackFarBehind) {
    StartRun(5, false);
    crowd->moveSpeed = 3;
    Enemy& enemy = Spawn({3.5f, 0, -0.6f}, 1000);  // already beside and behind the squad
    Frame();
    ASSERT_TRUE(crowd->IsMover(&enemy));
    EXPECT_TRUE(crowd->HasPassed(&enemy));
    Run(1);
    EXPECT_NEAR(enemy.velocity.x, 0, 1e-3f);  // straight on along the crowd's way, no longer toward the squad
    EXPECT_NEAR(enemy.velocity.z, -3, 1e-3f);
    for (int i = 0; i < 60 * 14 && enemy.Owner().ActiveSelf(); ++i) Frame();
    EXPECT_FALSE(enemy.Owner().ActiveSelf());  // 40 m behind the player it goes back to its pool
    EXPECT_LT(enemy.Tf().Position().z, -39);
}

TEST_F(EnemyCrowdTest, SeparationPushesByALinearFallOffAndStopsAtItsCaps) {
    StartRun(5, false);
    crowd->moveSpeed = 0.001f;
    crowd->promoteToMoverRadius = 1000;
    crowd->magnetRadius = 0;
    crowd->separationFrameStep = 1;
    // The push on the first enemy, at (0.02, 20.02), from the others.
    const auto pushFor = [&](const std::vector<Vec3>& others) {
        for (Enemy* enemy : LiveEnemies()) pools->Release(enemy->type, &enemy->Owner());
        pools->EnsureEnemyPoolCapacity(ObjectKey::ZombieEnemy, 80);
        Enemy& self = Spawn({0.02f, 0, 20.02f});
        for (Vec3 at : others) Spawn(at);
        Frame();  // promoted and cached
        Frame();
        return crowd->SeparationPush(crowd->IndexOf(&self), self.Tf().Position(), crowd->TakeFrameData()).x;
    };
    std::vector<Vec3> crowded;  // 64 in its cell but out of reach, then one that would push
    for (int i = 0; i < 64; ++i) crowded.push_back({0.66f + 0.045f * float(i % 8), 0, 20.1f + 0.1f * float(i / 8)});
    crowded.push_back({0.32f, 0, 20.02f});
    const struct {
        const char* name;
        std::vector<Vec3> others;
        float push;  // along x: a unit away from each neighbour times 1 - distance / 0.6
    } cases[] = {
        {"same point", {{0.02f, 0, 20.02f}}, 0},
        {"0.3 m", {{0.32f, 0, 20.02f}}, -0.5f},
        {"almost touching", {{0.05f, 0, 20.02f}}, -0.95f},
        {"out of reach", {{0.7f, 0, 20.02f}}, 0},
        {"past 64 candidates", crowded, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(pushFor(c.others), c.push, 2e-3f) << c.name;
}

TEST_F(EnemyCrowdTest, FigureChecksAreStaggeredByIndex) {
    StartRun(5, false);
    crowd->moveSpeed = 0;
    for (int i = 0; i < 14; ++i) Spawn({-3.0f + 0.5f * float(i), 0, 30.0f});  // level 1 from 25 m
    Frame();
    Enemy& thirteenth = *LiveEnemies()[13];
    ASSERT_EQ(EnemyCrowdManager::IndexOf(&thirteenth), 13);
    ASSERT_EQ(thirteenth.FakeVisualLevel(), 1);
    int visualFrames = 0;
    for (int i = 0; i < 24; ++i) {
        const int64_t slot = Time::FrameCount() + 1 + crowd->FrameOffset();
        thirteenth.SetFakeVisualLevel(0, true);  // undone on its own check frames only
        Frame();
        if (thirteenth.FakeVisualLevel() == 1) {
            ++visualFrames;
            EXPECT_EQ(slot % 4, 1);
        }
    }
    EXPECT_EQ(visualFrames, 6);
}

TEST_F(EnemyCrowdTest, APausedCrowdStandsIdleAndRunsNearThePlayerOnPlay) {
    StartRun(5, false);
    Enemy& near = Spawn({0, 0, 7});
    Enemy& far = Spawn({0, 0, 20});
    GameRunManager::Instance().Pause();
    EXPECT_EQ(near.CurrentMoveAnimState(), EnemyMoveAnimState::Idle);
    EXPECT_EQ(far.CurrentMoveAnimState(), EnemyMoveAnimState::Idle);
    const Vec3 before = far.Tf().Position();
    Run(0.5);
    EXPECT_EQ(far.Tf().Position(), before);
    GameRunManager::Instance().Play();
    EXPECT_EQ(near.CurrentMoveAnimState(), EnemyMoveAnimState::Running);
    EXPECT_EQ(far.CurrentMoveAnimState(), EnemyMoveAnimState::Walking);
    Time::SetTimeScale(0);  // a rewarded video
    Run(0.5);
    EXPECT_EQ(far.Tf().Position(), before);
    Time::SetTimeScale(1);
}

TEST_F(EnemyCrowdTest, TheCrowdStepAllocatesNothingInItsSteadyState) {
    if (!AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted only under a sanitizer";
    StartRun(5, false);
    crowd->moveSpeed = 0.5f;
    crowd->promoteToMoverRadius = 1000;
    crowd->clampX = {-50, 50};
    pools->EnsureEnemyPoolCapacity(ObjectKey::ZombieEnemy, 300);
    // In the columns of the benchmark, near enough that no figure changes meanwhile.
    for (int i = 0; i < 300; ++i) Spawn({float(i % 20) * 0.55f - 5, 0, 6 + float(i / 20) * 0.55f});
    const auto steps = [&](int count) {
        for (int i = 0; i < count; ++i) {
            ++Time::State().frameCount;
            crowd->Step(float(kFrame));
        }
    };
    steps(30);  // every list has grown, every cell is made
    int allocations = 0;
    {
        AllocationCounter counter;
        steps(60);
        allocations = counter.Allocations();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(crowd->MoverCount(), 300);
}

}  // namespace
}  // namespace lf::test
