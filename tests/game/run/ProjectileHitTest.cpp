/*
 * Fires single shots along +z at targets and plain colliders, runs one long frame, and checks who
 * was hit, where, and whether the shot was used up. A target's answer decides the outcome: true
 * uses the shot up, false lets it fly on. The distances are chosen against the 1.25 m step, so
 * that each case singles out the sweep, the overlap at its start or the overlap at its end. The
 * last test leaves flight aside and checks the damage arithmetic.
 */
#include <gtest/gtest.h>

#include "ProjectileFixture.h"

namespace lf::test {
namespace {

// One frame of 0.05 s carries a shot 1.25 m, from z 0 to z 1.25.
constexpr double kFrame = 0.05;

using Hits = ProjectileWorld;

TEST_F(Hits, ATargetThatUsesTheShotUpGetsItAtTheHitPointAndTheShotBurstsOnce) {
    struct Case {
        bool explodesItself;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        HitTarget& target = AddTarget({0, 1, 0.8f});
        target.explodesItself = c.explodesItself;
        Projectile& shot = Fire({0, 1, 0});
        const int before = Bursts();
        Run(1, kFrame);
        EXPECT_EQ(target.hits, 1);
        // The target's centre at 0.8 less its radius of 0.1 gives 0.7. The shot is moved there
        // before OnHit is called, so a target can read the hit point from the shot's transform.
        EXPECT_NEAR(target.lastHitAt.z, 0.7f, 1e-3f) << "where the sweep met its surface";
        EXPECT_TRUE(shot.Consumed());
        EXPECT_EQ(Bursts() - before, 1) << "explodes itself: " << c.explodesItself;
        // Takes this target out of the way, or the next case's shot, fired along the same line,
        // would meet it as well.
        target.Owner().SetActive(false);
    }
}

TEST_F(Hits, ADeadTargetDoesNotShieldTheOneBehindItYetTheRestOfThatPathIsNotSweptAgain) {
    HitTarget& dead = AddTarget({0, 1, 0.4f}, 0.1f, false);
    HitTarget& behind = AddTarget({0, 1, 0.9f});
    Projectile& shot = Fire({0, 1, 0});
    Run(1, kFrame);
    EXPECT_EQ(dead.hits, 1);
    EXPECT_EQ(behind.hits, 0);
    EXPECT_FALSE(shot.Consumed());
    EXPECT_NEAR(shot.CachedTransform().Position().z, 1.25f, 1e-4f) << "the flight goes on from the planned end";
    Run(1, kFrame);
    EXPECT_EQ(behind.hits, 0) << "it lies behind the shot now";
}

TEST_F(Hits, TheNearestColliderWithATargetWinsOverNearerOnesWithout) {
    AddPlainCollider({0, 1, 0.3f});
    // The surfaces along the path lie at 0.2 for the plain collider, 0.9 for this target and 1.1
    // for the one beyond, all within the step.
    HitTarget& far = AddTarget({0, 1, 1.0f});
    HitTarget& beyond = AddTarget({0, 1, 1.2f});
    Projectile& shot = Fire({0, 1, 0});
    Run(1, kFrame);
    EXPECT_EQ(far.hits, 1);
    EXPECT_EQ(beyond.hits, 0);
    EXPECT_TRUE(shot.Consumed());
}

TEST_F(Hits, ATargetBeyondTheSweepsTwoRecordsIsCaughtByTheEndOverlapWhenItIsOn) {
    // Two plain colliders fill the sweep's two records; the target sits where the step ends.
    for (bool endCheck : {true, false}) {
        SCOPED_TRACE(endCheck);
        movement->useEndOverlapCheck = endCheck;
        AddPlainCollider({0, 1, 0.3f});
        AddPlainCollider({0, 1, 0.6f});
        HitTarget& target = AddTarget({0, 1, 1.5f});  // its surface lies 0.15 m beyond the end
        Projectile& shot = Fire({0, 1, 0});
        Run(1, kFrame);
        EXPECT_EQ(target.hits, endCheck ? 1 : 0);
        EXPECT_EQ(shot.Consumed(), endCheck);
        // The step ends at 1.25 and the target spans 1.4 to 1.6, so its nearest point is 1.4.
        if (endCheck) EXPECT_NEAR(target.lastHitAt.z, 1.4f, 1e-3f) << "the target's point nearest the end";
        movement->HandleGameStop();
        movement->HandleGamePlay();
        target.Owner().SetActive(false);
    }
}

TEST_F(Hits, TheStartOverlapHitsATargetTheShotStartsIn) {
    movement->useStartOverlapCheck = true;
    // The target spans z -0.05 to 0.15, so the shot's start at z 0 lies inside it.
    HitTarget& target = AddTarget({0, 1, 0.05f}, 0.1f);
    Projectile& shot = Fire({0, 1, 0});
    Run(1, kFrame);
    EXPECT_EQ(target.hits, 1);
    EXPECT_TRUE(shot.Consumed());
    EXPECT_NEAR(target.lastHitAt.z, 0.0f, 1e-4f) << "it starts inside: the hit is where it stands";
}

TEST_F(Hits, AShotIgnoredByTheTargetAtItsDepthStillEndsThere) {
    HitTarget& dead = AddTarget({0, 1, 1.0f}, 0.1f, false);
    Projectile& shot = Fire({0, 1, 0}, 2, 1.1f);
    Run(1, kFrame);
    EXPECT_EQ(dead.hits, 1);
    EXPECT_TRUE(shot.Consumed());
    EXPECT_EQ(Bursts(), 1);
    // Compared with DestroyAtZ and not with 1.1, because a shot draws its own depth around the one
    // it is aimed at.
    EXPECT_NEAR(shot.CachedTransform().Position().z, shot.DestroyAtZ(), 1e-5f);
}

TEST_F(Hits, DamageIsTheBaseTimesTheMultiplierAndSetupKeepsEveryFactorAtOneOrAbove) {
    Projectile& shot = MakeProjectile({0, 0, 0});
    // Each of the three factors is below one and is raised to one, so the damage is 1 x 1. The
    // second setup passes unchanged: 3 x 1.25 = 3.75.
    shot.SetupDamage(0.2f, 0.5f, 0);
    EXPECT_FLOAT_EQ(shot.FloatDamage(), 1);
    EXPECT_FLOAT_EQ(shot.GateHitMul(), 1);
    shot.SetupDamage(3, 1.25f, 2);
    EXPECT_FLOAT_EQ(shot.FloatDamage(), 3.75f);
    EXPECT_FLOAT_EQ(shot.GateHitMul(), 2);

    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and the whole-number damage
    // is never below 1.
    const std::pair<float, int> rounding[] = {{2.5f, 2}, {3.5f, 4}, {3.75f, 4}, {0.2f, 1}, {0, 1}};
    ProjectileDamage& damage = *shot.damage;
    damage.damageMultiplier = 1;
    for (auto [health, expected] : rounding) {
        damage.projectileHealth = health;
        EXPECT_EQ(damage.Damage(), expected) << health;
    }
    // Set directly, the multiplier skips the raising done by SetupDamage. A negative product then
    // comes out as 0 in the float damage.
    damage.damageMultiplier = -2;
    EXPECT_FLOAT_EQ(damage.FloatDamage(), 0);
}

}  // namespace
}  // namespace lf::test
