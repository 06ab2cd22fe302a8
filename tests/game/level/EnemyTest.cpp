// An enemy's hits, its health bar, its contact with the squad, its death with its coins, reports, flight and
// return to the pool, and its figures by distance.
#include <gtest/gtest.h>

#include "engine/data/Prefs.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/EnemyFixture.h"
#include "level/enemies/HealthWindow.h"
#include "run/fallback/FpsQualityController.h"
#include "run/match/GameController.h"
#include "run/projectiles/Projectile.h"
#include "services/analytics/PlayerDataTracker.h"

namespace lf::test {
namespace {

// gtest builds a new fixture for each test, so each one starts in a fresh world with its own save
// folder. Coins and cleared counts are read through singletons and statics, so the tests compare
// them with a reading taken just before the action instead of expecting a fixed total.
class EnemyTest : public EnemyWorld {
protected:
    // A shot flying ahead (+z) with `damage`, at `position`.
    Projectile& Shot(float damage, Vec3 position) {
        // The tests pass the shot to OnHit themselves instead of waiting for it to fly into the
        // enemy. The hit then falls at a known moment, between two frames of the test's choosing.
        Projectile* shot = pools->GetProjectile();
        shot->SetupDamage(damage, 1, 1);
        shot->CachedTransform().SetPosition(position);
        shot->Launch(0, {0, 0, 1}, 25, 4);
        return *shot;
    }
    static bool BarShows(Enemy& enemy) { return enemy.healthWindow->Owner().ActiveSelf(); }
};

TEST_F(EnemyTest, AShotDownEnemyPaysCountsFliesBackAgainstTheShotAndReturnsToItsPool) {
    StartRun(5, false);
    // A walking enemy would add its own steps along z to the flight, and the end position is
    // checked to within 0.001.
    crowd->moveSpeed = 0;
    Enemy& enemy = Spawn({1, 0, 20}, 10);
    const int clearedBefore = PlayerDataTracker::ItemsCleared();
    const BigInt coinsBefore = GameController::Instance().AmountCoin();
    // 10 health less 6 leaves 4, so the first hit wounds. The second 6 is more than the 4 left and
    // kills.
    EXPECT_TRUE(enemy.OnHit(Shot(6, {1, 1, 19.5f})));
    EXPECT_FLOAT_EQ(enemy.CurrentHealth(), 4);
    EXPECT_FALSE(enemy.IsDead());
    // Read while the wounded enemy is still alive, so the drop by one below belongs to the death
    // alone.
    const int registered = EnemyCrowdManager::ActiveEnemyCount();

    const Vec3 start = enemy.Tf().Position();
    EXPECT_TRUE(enemy.OnHit(Shot(6, {1, 1, 19.5f})));
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(EnemyCrowdManager::ActiveEnemyCount(), registered - 1);
    EXPECT_FALSE(enemy.capsuleCollider->Enabled());
    EXPECT_FALSE(BarShows(enemy));
    EXPECT_EQ(PlayerDataTracker::ItemsCleared(), clearedBefore + 1);
    EXPECT_EQ(GameController::Instance().AmountCoin(), coinsBefore + GameController::Instance().CoinPerEnemy());
    EXPECT_FALSE(enemy.OnHit(Shot(6, {1, 1, 19.5f})));  // a flying body lets shots pass

    Run(0.7);  // the flight: 2.8 m back toward the shooter and 2.2 m up, tipping over
    const Vec3 end = enemy.Tf().Position();
    EXPECT_NEAR(end.x, start.x, 1e-3f);
    EXPECT_NEAR(end.y, start.y + 2.2f, 1e-3f);
    EXPECT_NEAR(end.z, start.z - 2.8f, 1e-3f);
    EXPECT_TRUE(enemy.Owner().ActiveSelf());
    // 0.7 s and 0.55 s make 1.25 s since the death, just past the release at 1.2 s. The check
    // before this one shows that the body stays active after 0.7 s.
    Run(0.55);
    EXPECT_FALSE(enemy.Owner().ActiveSelf());  // released after 1.2 s
}

TEST_F(EnemyTest, TheHealthBarShowsOnTheFirstHitSlidesAndHidesNearEitherEnd) {
    StartRun(5, false);
    Enemy& enemy = Spawn({0, 0, 20}, 100);
    EXPECT_FALSE(BarShows(enemy));  // full health shows no bar
    enemy.OnHit(Shot(40, {0, 1, 19.5f}));
    ASSERT_TRUE(BarShows(enemy));
    HealthWindow& bar = *enemy.healthWindow;
    // 100 less 40 leaves a fill of 0.6. One frame after the hit the fill is still on its way down
    // from 1, and 0.12 s later it has arrived.
    Frame();
    EXPECT_GT(bar.FillAmount(), 0.6f);
    EXPECT_LT(bar.FillAmount(), 1.0f);
    Run(0.12);
    EXPECT_NEAR(bar.FillAmount(), 0.6f, 1e-4f);
    enemy.OnHit(Shot(59.5f, {0, 1, 19.5f}));  // 0.5 % left
    // The bar hides although the enemy still has 0.5 health, so a hidden bar does not mean a dead
    // enemy.
    EXPECT_FALSE(BarShows(enemy));
    EXPECT_FALSE(enemy.IsDead());
}

TEST_F(EnemyTest, AnEnemyThatWalksIntoTheSquadTakesOneSoldierPaysAndIsNotCountedAsShotDown) {
    StartRun(6, false);
    const int clearedBefore = PlayerDataTracker::ItemsCleared();
    const BigInt coinsBefore = GameController::Instance().AmountCoin();
    Enemy& enemy = Spawn({0, 0, 4}, 1000);
    // The squad holds its fire and the enemy has 1,000 health, so contact is what kills it here.
    // The 240 frames are a limit of 4 s: if the two never meet, the test fails at the assertion
    // and does not hang.
    for (int i = 0; i < 240 && !enemy.IsDead(); ++i) Frame();
    ASSERT_TRUE(enemy.IsDead());
    EXPECT_EQ(squad->AgentCount(), 5);  // the squad's front volume costs nothing; the soldier it met is gone
    EXPECT_EQ(PlayerDataTracker::ItemsCleared(), clearedBefore);
    EXPECT_EQ(GameController::Instance().AmountCoin(), coinsBefore + GameController::Instance().CoinPerEnemy());
    // Runs past the 1.2 s release to show that the dead body takes no second soldier.
    Run(1.5);
    EXPECT_EQ(squad->AgentCount(), 5);  // one enemy, one soldier
}

TEST_F(EnemyTest, AnEnemyArmedAgainBeforeItsOldDeathEndedIsLeftAloneByIt) {
    StartRun(5, false);
    crowd->moveSpeed = 0;
    Enemy& enemy = Spawn({2, 0, 30}, 5);
    enemy.OnHit(Shot(10, {2, 1, 29.5f}));
    Run(0.1);
    // The same object is armed again 0.1 s after its death, with the old release still pending. If
    // the old death went on, it would drag the enemy from its new place or return it to the pool
    // while in use.
    enemy.SetData(EnemyData{{-2, 0, 15}, kFacingSquad, Vec3(1.0f), 5, {}});  // the streamer places it anew
    const Vec3 placed = enemy.Tf().Position();
    Run(1.3);  // past the old flight and the old delay
    EXPECT_TRUE(enemy.Owner().ActiveSelf());
    EXPECT_FALSE(enemy.IsDead());
    EXPECT_EQ(enemy.Tf().Position(), placed);  // the old flight no longer moves it
}

TEST_F(EnemyTest, FiguresFollowWhatTheTemplateHas) {
    Enemy& enemy = Spawn({0, 0, 10});
    // A figure that is missing falls back to a more detailed one, down to the skinned mesh at
    // level 0. Asking for 2 without the cheapest gives 1, and without either gives 0. Asking for 1
    // without the still figure gives 0, even when the cheapest exists.
    const struct {
        bool hasStill, hasCheapest;
        int asked, shown;
    } cases[] = {
        {true, true, 2, 2}, {true, true, 1, 1}, {true, false, 2, 1}, {false, false, 2, 0}, {false, true, 1, 0},
    };
    const Ref<SceneObject> still = enemy.fakeVisualRoot, cheapest = enemy.fakeMesh_2;
    for (const auto& c : cases) {
        enemy.fakeVisualRoot = still;
        enemy.fakeMesh_2 = cheapest;
        // Back to level 0 while the enemy holds both figures, so that each case starts from the
        // same state and not from the figure the last one left showing.
        enemy.SetFakeVisualLevel(0, true);
        enemy.fakeVisualRoot = c.hasStill ? still : Ref<SceneObject>();
        enemy.fakeMesh_2 = c.hasCheapest ? cheapest : Ref<SceneObject>();
        enemy.SetFakeVisualLevel(c.asked, true);
        EXPECT_EQ(enemy.FakeVisualLevel(), c.shown) << c.hasStill << c.hasCheapest << c.asked;
        EXPECT_EQ(enemy.skinnedMeshRenderer->Enabled(), c.shown == 0);
        EXPECT_EQ(enemy.capsuleCollider->Enabled(), c.shown == 0);  // far figures cannot be touched
        // Checked through the saved references, since the enemy's own may be empty in this case.
        EXPECT_EQ(still->ActiveSelf(), c.shown == 1);
        EXPECT_EQ(cheapest->ActiveSelf(), c.shown == 2);
    }
}

TEST_F(EnemyTest, TwoEnemiesKilledInOneFramePayTwiceButShakeTheDeviceOnce) {
    StartRun(5, false);
    Enemy& a = Spawn({-1, 0, 20}, 1);
    Enemy& b = Spawn({1, 0, 20}, 1);
    Enemy& c = Spawn({2, 0, 20}, 1);
    const BigInt before = GameController::Instance().AmountCoin();
    const size_t vibrations = GameHost().Vibrations().size();
    a.OnHit(Shot(5, {-1, 1, 19.5f}));
    // No frame runs between these two hits, so both deaths fall at the same game time. Coins are
    // paid per enemy, while the vibration is limited by time.
    b.OnHit(Shot(5, {1, 1, 19.5f}));
    EXPECT_EQ(GameController::Instance().AmountCoin(), before + GameController::Instance().CoinPerEnemy() * BigInt(2));
    EXPECT_EQ(GameHost().Vibrations().size(), vibrations + 1);
    Run(0.1);  // past the 0.05 s between two death feedbacks
    c.OnHit(Shot(5, {2, 1, 19.5f}));
    EXPECT_EQ(GameHost().Vibrations().size(), vibrations + 2);
}

TEST_F(EnemyTest, AFrameRateFallbackThatTripsMidRunReachesEveryEnemyAtItsFigureCheck) {
    Prefs prefs(Store());
    StartRun(5, false);
    crowd->moveSpeed = 0;
    Enemy& enemy = Spawn({0, 0, 12});
    ASSERT_TRUE(enemy.skinnedMeshRenderer->outline);
    Store().SetInt(FpsQualityController::OutlineDisabledKey, 1);
    FpsQualityController::ResetStatics();  // as a trip leaves it
    // The enemy was spawned before the setting changed, so it has to notice the change at a later
    // check of its own. Four frames are enough for that check to come round.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_FALSE(enemy.skinnedMeshRenderer->outline);
    EXPECT_EQ(enemy.skinnedMeshRenderer->SharedMaterial(), enemy.noOutlineMat);
    // The still figure has a renderer of its own. If it kept its outline, the outline would come
    // back when the enemy changes to that figure.
    EXPECT_FALSE(enemy.fakeVisualRoot->Get<MeshRenderer>()->outline);
}

}  // namespace
}  // namespace lf::test
