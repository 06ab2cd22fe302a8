/*
 * Follows shots through their flight: how far a frame carries them, the depth or age at which they
 * end, and what pausing, stopping or replacing the movement manager does to them. Shots are
 * launched into the manager's live list, and engine frames move them while the game plays. A shot
 * that ends is marked consumed and its object is switched off, and the burst count tells whether
 * it ended with a burst or was just removed.
 */
#include <gtest/gtest.h>

#include "ProjectileFixture.h"

namespace lf::test {
namespace {

using Flight = ProjectileWorld;

TEST_F(Flight, ALongFrameMovesAShotOnlyAFrameOfAtMostAFiftiethOfASecondWorth) {
    struct Case {
        bool clamp;
        double frame;
        float expectedZ;
    };
    // At 25 m/s a 0.2 s frame is cut to 0.05 s and gives 1.25 m, a 0.02 s frame passes whole and
    // gives 0.5 m, and without the clamp 0.2 s gives the full 5 m.
    const Case cases[] = {{true, 0.2, 1.25f}, {true, 0.02, 0.5f}, {false, 0.2, 5.0f}};
    for (const Case& c : cases) {
        movement->clampDeltaTime = c.clamp;
        Projectile& shot = Fire({0, 1, 0}, 4);
        Run(1, c.frame);
        EXPECT_NEAR(shot.CachedTransform().Position().z, c.expectedZ, 1e-4f) << c.frame << " clamp " << c.clamp;
        EXPECT_EQ(shot.LastHitCheckPosition(), shot.CachedTransform().Position());
        movement->HandleGameStop();
        movement->HandleGamePlay();
    }
}

TEST_F(Flight, AShotAimedTwelveMetresAheadBurstsWithinHalfAMetreOfThatDepth) {
    std::vector<Projectile*> shots;
    for (int i = 0; i < 20; ++i) shots.push_back(&Fire({0.1f * i, 1, 0}, 2, 12));
    float lowest = 99, highest = -99;
    double flown = 0;
    // The limit of 3 s of flight keeps the loop from running forever if a shot were never removed.
    while (movement->LiveCount() > 0 && flown < 3) {
        Run(1);
        flown += 1.0 / 60;
    }
    // The farthest depth, 12.5 m, takes 0.5 s at 25 m/s, and two frames are allowed on top.
    EXPECT_LE(flown, 12.5 / kSpeed + 2.0 / 60);
    for (Projectile* shot : shots) {
        const float z = shot->CachedTransform().Position().z;
        EXPECT_TRUE(shot->Consumed());
        EXPECT_FALSE(shot->Owner().ActiveSelf());
        EXPECT_GE(z, 11.5f);
        EXPECT_LE(z, 12.5f);
        EXPECT_FLOAT_EQ(z, shot->DestroyAtZ()) << "it stops at its depth, not a frame beyond";
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    EXPECT_GT(highest - lowest, 0.1f) << "each shot draws its own depth";
    EXPECT_EQ(Bursts(), 20);
    // The bursts stand half a metre short of the shots' last places.
    EXPECT_GE(burst->Tf().Position().z, 11.0f);
    EXPECT_LE(burst->Tf().Position().z, 12.0f);
}

TEST_F(Flight, AShotThatNeverReachesItsDepthBurstsWhenItsLifeRunsOut) {
    Projectile& slow = MakeProjectile({0, 1, 0});
    // The direction has length 2 but only its heading counts: at speed 1 the shot is near z 2
    // after its 2 s of life, far short of depth 12. Frame 119 falls at 1.98 s and frame 121 at
    // 2.02 s, one on each side of that life.
    slow.Launch(3, {0, 0, 2}, 1, 2, {0, 1, 12});
    Run(119);
    EXPECT_FALSE(slow.Consumed());
    Run(2);
    EXPECT_TRUE(slow.Consumed());
    EXPECT_EQ(Bursts(), 1);
    EXPECT_NEAR(slow.CachedTransform().Position().z, 2.0f, 0.05f);
}

TEST_F(Flight, AShotWithNoDirectionIsRemovedAtOnce) {
    Projectile& shot = MakeProjectile({0, 1, 0});
    // A direction only 0.001 long counts as none.
    shot.Launch(0, {0, 0.001f, 0}, kSpeed, 2);
    EXPECT_TRUE(shot.Consumed());
    EXPECT_FALSE(shot.Owner().ActiveSelf());
    EXPECT_EQ(movement->LiveCount(), 0u);
    EXPECT_EQ(Bursts(), 0);
}

TEST_F(Flight, PausingFreezesShotsAndTheirLivesAndStoppingRemovesThemWithoutBursts) {
    Projectile& a = Fire({0, 1, 0}, 0.5f);
    Projectile& b = Fire({1, 1, 0}, 0.5f);
    Run(6);
    const Vec3 held = a.CachedTransform().Position();
    movement->HandleGamePause();
    // The pause lasts 2 s, four times the shots' life of 0.5 s. The frames played before and after
    // it add up to just 0.2 s, so a shot that aged only while playing is still in flight.
    Run(120);
    EXPECT_EQ(a.CachedTransform().Position(), held);
    EXPECT_FALSE(a.Consumed()) << "its life stands still while paused";
    movement->HandleGamePlay();
    Run(6);
    EXPECT_GT(a.CachedTransform().Position().z, held.z);
    EXPECT_FALSE(a.Consumed());
    movement->HandleGameStop();
    EXPECT_TRUE(a.Consumed() && b.Consumed());
    EXPECT_FALSE(a.Owner().ActiveSelf() || b.Owner().ActiveSelf());
    EXPECT_EQ(movement->LiveCount(), 0u);
    // One more second would outlast both lives, so a late burst from a removed shot would show up
    // here.
    Run(60);
    EXPECT_EQ(Bursts(), 0);
}

TEST_F(Flight, AShotOutlivesItsManagerAndFliesUnderTheNextOne) {
    Projectile& shot = Fire({0, 1, 0}, 4);
    SceneObject::Destroy(&movement->Owner());  // the game scene is reloaded
    Run(1);
    shot.Owner().SetActive(false);  // back to its pool, then taken out again
    shot.Owner().SetActive(true);
    shot.CachedTransform().SetPosition({0, 1, 0});
    // The shot still dates from the destroyed manager, so this launch has to register it with the
    // current one.
    shot.Launch(0, {0, 0, 1}, kSpeed, 4);
    // The new manager may stand at the old one's address; what counts is that it took the shot.
    ProjectileMovementManager& next = ProjectileMovementManager::Instance();
    EXPECT_EQ(next.LiveCount(), 1u);
    next.HandleGamePlay();
    Run(1, 0.02);
    EXPECT_NEAR(shot.CachedTransform().Position().z, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace lf::test
