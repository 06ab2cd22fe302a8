#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "foundation/events/EventManager.h"
#include "game/level/ObstacleFixture.h"
#include "level/obstacles/Coin.h"
#include "level/obstacles/CoinSpawner.h"
#include "run/movers/ForwardMover.h"
#include "run/projectiles/Projectile.h"

namespace lf::test {
namespace {

const RewardBonusData kWeapon{.bonusCoin = false, .bonusWeapon = true};
const RewardBonusData kCoinAndWeapon{.bonusCoin = true, .bonusWeapon = true};

bool InPool(const Component& obstacle) { return !obstacle.Owner().ActiveSelf(); }
std::string HpShown(const Ref<TextMesh>& label) { return label->Text(); }

TEST_F(ObstacleWorld, TiresFallOneByOneAndTheLastGoesWithTheTower) {
    TireTower& tower = Tower(10, 5);
    int destroyed = 0;
    tower.OnDestroyed.Connect([&](TireTower&) { ++destroyed; });
    EXPECT_EQ(tower.TiresLeft(), 5);
    EXPECT_EQ(HpShown(tower.hpText), "10");
    tower.Hit(2);
    EXPECT_EQ(HpShown(tower.hpText), "8");
    EXPECT_EQ(tower.TiresLeft(), 4);
    EXPECT_FALSE(tower.tires[0]->Owner().ActiveSelf());
    tower.Hit(0.5f);  // 7.5 still stands on four tires
    EXPECT_EQ(tower.TiresLeft(), 4);
    tower.Hit(5.5f);
    EXPECT_EQ(tower.TiresLeft(), 1);
    // The remaining tires dropped to the lowest slots.
    EXPECT_FLOAT_EQ(tower.tires[4]->LocalPosition().y, tower.tirePosY[0]);
    tower.Hit(1.5f);
    EXPECT_EQ(tower.TiresLeft(), 1);
    EXPECT_EQ(destroyed, 0);
    tower.Hit(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(tower.IsDestroyed());
    EXPECT_TRUE(InPool(tower));
    tower.Hit(5);  // a late hit on a pooled tower does nothing
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ObstacleWorld, TireCountsOutsideTheTemplateAndTowersWithoutHitPointsAreSafe) {
    const int capacity = static_cast<int>(Tower(10, 1).tires.size());
    const std::pair<int, int> cases[] = {{0, 1}, {-3, 1}, {capacity + 5, capacity}, {2, 2}};
    for (auto [wanted, shown] : cases) {
        TireTower& tower = Tower(10, wanted);
        EXPECT_EQ(tower.TiresLeft(), shown) << wanted;
        int visible = 0;
        for (const Ref<Transform>& tire : tower.tires) visible += tire->Owner().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(visible, shown) << wanted;
    }
    TireTower& empty = Tower(0, 4);
    EXPECT_EQ(HpShown(empty.hpText), "0");
    empty.Hit(1);
    EXPECT_TRUE(empty.IsDestroyed());
    EXPECT_EQ(empty.TiresLeft(), 4);  // no tire was knocked off by a division by nothing
}

TEST_F(ObstacleWorld, BarrelsAndPodsTakeAPointFromAHarmlessHitAndIgnoreShotsOnceDestroyed) {
    Barrel& barrel = BarrelOf(ObjectKey::Barrel, 3);
    barrel.Hit(0, nullptr);
    EXPECT_FLOAT_EQ(barrel.CurrentHp(), 2);
    barrel.Hit(7.2f, nullptr);
    EXPECT_TRUE(barrel.IsDestroyed());
    EXPECT_TRUE(InPool(barrel));
    Projectile& shot = *pools->GetProjectile();
    EXPECT_FALSE(barrel.OnHit(shot));

    ContainmentPod& pod = Pod(4, 0);
    pod.Hit(-1, nullptr);
    EXPECT_FLOAT_EQ(pod.CurrentHp(), 3);
    EXPECT_EQ(HpShown(pod.hpText), "3");
    pod.Hit(10, nullptr);
    EXPECT_FALSE(pod.OnHit(shot));
}

TEST_F(ObstacleWorld, APodCracksOnceAtHalfAndReleasesItsSoldiers) {
    manager->InitGame(4);
    const struct {
        int reward, squadAfter;
    } cases[] = {{3, 7}, {0, 4}, {-2, 4}};
    for (const auto& c : cases) {
        manager->InitGame(4);
        ContainmentPod& pod = Pod(10, c.reward);
        EXPECT_EQ(HpShown(pod.rewardText), "+" + std::to_string(std::max(c.reward, 0)));
        pod.Hit(4, nullptr);
        EXPECT_FALSE(pod.IsCracked());
        pod.Hit(1, nullptr);
        EXPECT_TRUE(pod.IsCracked());
        EXPECT_FALSE(pod.intactGlass->ActiveSelf());
        EXPECT_TRUE(pod.brokenGlass->ActiveSelf());
        pod.Hit(1, nullptr);  // cracks once only
        EXPECT_TRUE(pod.IsCracked());
        int destroyed = 0;
        pod.OnDestroyed.Connect([&](ContainmentPod&) { ++destroyed; });
        pod.Hit(4, nullptr);
        EXPECT_EQ(destroyed, 1);
        EXPECT_TRUE(InPool(pod));
        EXPECT_EQ(crowd->AgentCount(), c.squadAfter) << "reward " << c.reward;
    }
    // Armed again, the pod is whole.
    ContainmentPod& again = Pod(10, 1);
    EXPECT_FALSE(again.IsCracked());
    EXPECT_TRUE(again.intactGlass->ActiveSelf());
}

// The bubbles scroll their picture one repeat every five seconds even while the game stands still, wrap
// round, stop with the pod and start over when it is armed again.
TEST_F(ObstacleWorld, APodsBubblesScrollTheirPictureOnUnscaledTimeAndStartOverWhenArmedAgain) {
    ContainmentPod& pod = Pod(10, 1);
    const Vec4 start = pod.bubbleRenderer->uv;
    const float repeat = start.w - start.y;
    ASSERT_GT(repeat, 0.0f);
    ASSERT_LE(start.w + repeat, 1.0f) << "the picture holds a second repeat to slide onto";
    Time::SetTimeScale(0);
    Run(1.0);
    Time::SetTimeScale(1);
    EXPECT_NEAR(pod.BubbleOffset(), 0.2f, 0.01f);
    const Vec4 moved = pod.bubbleRenderer->uv;
    EXPECT_NEAR(moved.y - start.y, 0.2f * repeat, 0.01f) << "the window slides down the picture: bubbles rise";
    EXPECT_NEAR(moved.w - moved.y, repeat, 1e-5f);
    EXPECT_EQ(moved.x, start.x);
    Run(4.5);
    EXPECT_NEAR(pod.BubbleOffset(), 0.1f, 0.01f) << "wrapped after a whole repeat";

    pod.Hit(10, nullptr);
    const Vec4 atBurst = pod.bubbleRenderer->uv;
    Run(0.5);
    EXPECT_EQ(pod.bubbleRenderer->uv, atBurst);
    pod.SetData({.pos = {0, 0, 20}, .rot = {}, .scale = Vec3(1), .hp = 10, .reward = 1});  // as the pool hands it out
    EXPECT_EQ(pod.BubbleOffset(), 0.0f);
    EXPECT_EQ(pod.bubbleRenderer->uv, start);
}

// Each obstacle stands where the squad runs; the one soldier runs into it and the run is lost to it.
TEST_F(ObstacleWorld, ASoldierThatRunsIntoAnObstacleIsLostWithItsCause) {
    const struct {
        const char* name;
        DefeatCause cause;
    } cases[] = {{"tire", DefeatCause::Tire},
                 {"barrel", DefeatCause::Barrel},
                 {"barrier", DefeatCause::Barrier},
                 {"pod", DefeatCause::Pod}};
    for (const auto& c : cases) {
        manager->InitGame(1);
        results->finishes.clear();
        Component* obstacle = nullptr;
        const Vec3 at{0, 0, 0.2f};
        if (c.cause == DefeatCause::Tire) obstacle = &Tower(10, 3, {}, at);
        if (c.cause == DefeatCause::Barrel) obstacle = &BarrelOf(ObjectKey::Barrel, 10, {}, at);
        if (c.cause == DefeatCause::Barrier) obstacle = &BarrelOf(ObjectKey::Barrier, 10, {}, at);
        if (c.cause == DefeatCause::Pod) obstacle = &Pod(10, 2, at);
        Run(0.1);
        ASSERT_EQ(results->finishes.size(), 1u) << c.name;
        EXPECT_EQ(results->finishes[0].cause, c.cause) << c.name;
        EXPECT_FALSE(InPool(*obstacle)) << c.name << ": the obstacle itself stays";
        pools->ResetAll();
    }
}

TEST_F(ObstacleWorld, SideCollidersStandOnlyTowardTheEdgeOfAnOuterLane) {
    const struct {
        float x;
        bool left, right;
    } cases[] = {{0, false, false}, {3.2f, false, true}, {-4.1f, true, false}, {2, false, false}};
    for (const auto& c : cases) {
        TireTower& tower = Tower(5, 2, {}, {c.x, 0, 20});
        Barrel& barrel = BarrelOf(ObjectKey::Barrier, 5, {}, {c.x, 0, 25});
        ContainmentPod& pod = Pod(5, 1, {c.x, 0, 30});
        for (auto [left, right] :
             {std::pair{tower.left, tower.right}, {barrel.left, barrel.right}, {pod.left, pod.right}}) {
            EXPECT_EQ(left->Enabled(), c.left) << c.x;
            EXPECT_EQ(right->Enabled(), c.right) << c.x;
        }
    }
}

// The outer lanes of the three-lane layout lie past the steering's reach: the side colliders catch the shots of a
// squad held at the edge, on either side and for every kind.
TEST_F(ObstacleWorld, ASquadAtTheSteeringLimitWearsDownObstaclesInTheOuterLanes) {
    manager->InitGame(5);
    manager->StartGame();
    const float width = engine.ScreenSize().x;
    for (float side : {1.0f, -1.0f}) {
        Pointer(PointerEvent::Kind::Up, 0);
        Pointer(PointerEvent::Kind::Down, width / 2);
        Pointer(PointerEvent::Kind::Move, width / 2 + side * width);
        Run(1);
        ASSERT_NEAR(playerObject->Tf().Position().x, side * controller->maxRange, 0.05f);
        TireTower& tower = Tower(500, 5, {}, {side * 4.1f, 0, 12});
        Run(2);
        EXPECT_LT(tower.CurrentHp(), 500) << side;
        pools->Release(ObjectKey::TireTower, &tower.Owner());
        Barrel& barrier = BarrelOf(ObjectKey::Barrier, 500, {}, {side * 4.1f, 0, 12});
        Run(2);
        EXPECT_LT(barrier.CurrentHp(), 500) << side;
        pools->Release(ObjectKey::Barrier, &barrier.Owner());
        ContainmentPod& pod = Pod(500, 1, {side * 4.1f, 0, 12});
        Run(2);
        EXPECT_LT(pod.CurrentHp(), 500) << side;
        pools->ResetAll();
    }
}

// --- pickups ---------------------------------------------------------------------------------------------------

TEST_F(ObstacleWorld, ALevelPickupShowsTheNextWeaponFollowsChangesAndLeavesAtTheLast) {
    Upgrades().WeaponIndex = 2;
    TireTower& tower = Tower(10, 3, kWeapon);
    Barrel& barrel = BarrelOf(ObjectKey::Barrel, 10, kWeapon);
    ASSERT_NE(tower.CarriedPickup(), nullptr);
    ASSERT_NE(barrel.CarriedPickup(), nullptr);
    EXPECT_EQ(tower.CarriedPickup()->CurrentWeaponIndex(), 3);
    EXPECT_TRUE(tower.fxWeapon->ActiveSelf());
    EventManager::Raise(OnWeaponChange{5});
    EXPECT_EQ(tower.CarriedPickup()->CurrentWeaponIndex(), 6);
    EXPECT_EQ(barrel.CarriedPickup()->CurrentWeaponIndex(), 6);
    EventManager::Raise(OnWeaponChange{7});
    EXPECT_EQ(tower.CarriedPickup(), nullptr);
    EXPECT_EQ(barrel.CarriedPickup(), nullptr);
    EXPECT_FALSE(tower.fxWeapon->ActiveSelf());
    EXPECT_EQ(PickupsOut(), 0);

    for (int saved : {7, 9}) {  // the last weapon is held already
        Upgrades().WeaponIndex = saved;
        EXPECT_EQ(Tower(10, 3, kWeapon).CarriedPickup(), nullptr) << saved;
    }
}

TEST_F(ObstacleWorld, LevelModePaysCoinsOrHandsOverThePickupNeverBoth) {
    Upgrades().WeaponIndex = 1;
    manager->InitGame(5);
    manager->StartGame();
    // Coins and a weapon: the coins are paid and the pickup goes back to its pool.
    const int coinsBefore = Coin::ActiveVisualCount();
    Tower(1, 2, kCoinAndWeapon).Hit(5);
    EXPECT_EQ(Coin::ActiveVisualCount(), coinsBefore + 1);
    EXPECT_EQ(PickupsOut(), 0);
    Run(1);
    EXPECT_EQ(loadout->WeaponIndex(), 1);
    // A weapon alone flies to the squad and gives the next weapon when it lands.
    Barrel& barrel = BarrelOf(ObjectKey::Barrel, 1, kWeapon);
    barrel.Hit(5, nullptr);
    EXPECT_EQ(PickupsOut(), 1);
    Run(0.3);
    EXPECT_EQ(loadout->WeaponIndex(), 1);
    Run(0.4);
    EXPECT_EQ(loadout->WeaponIndex(), 2);
    EXPECT_EQ(PickupsOut(), 0);
}

TEST_F(ObstacleWorld, EndlessModePaysCoinsAndHandsOverThePickupsOwnWeapon) {
    endless = true;
    manager->InitGame(5);
    manager->StartGame();
    TireTower& tower = Tower(1, 2, kCoinAndWeapon, {0, 0, 20}, 12);
    EXPECT_EQ(tower.EndlessWeaponIndex(), 7);  // clamped
    EXPECT_EQ(tower.CarriedPickup()->CurrentWeaponIndex(), 7);
    const int coinsBefore = Coin::ActiveVisualCount();
    tower.Hit(5);
    EXPECT_EQ(Coin::ActiveVisualCount(), coinsBefore + 1);
    Run(0.7);
    EXPECT_EQ(loadout->WeaponIndex(), 7);
    // Locked, a later pickup changes nothing; and one begun in endless mode is dropped once the mode is left.
    loadout->SetWeaponLock(true);
    Tower(1, 2, kWeapon, {0, 0, 20}, 3).Hit(5);
    Run(0.7);
    EXPECT_EQ(loadout->WeaponIndex(), 7);
    loadout->SetWeaponLock(false);
    Tower(1, 2, kWeapon, {0, 0, 20}, 3).Hit(5);
    endless = false;
    Run(0.7);
    EXPECT_EQ(loadout->WeaponIndex(), 7);
    EXPECT_EQ(PickupsOut(), 0);
}

TEST_F(ObstacleWorld, APickupInFlightReachesNeitherALaterRunNorAnObstacleThatTookItSince) {
    manager->InitGame(5);
    manager->StartGame();
    Tower(1, 2, kWeapon).Hit(5);
    Run(0.2);
    // The next level tears the run down: every pool takes its objects back, and the loadout starts again.
    pools->ResetAll();
    manager->InitGame(5);
    manager->StartGame();
    TireTower& next = Tower(10, 2, kWeapon);  // the pool hands the same pickup out again
    WeaponBonus* carried = next.CarriedPickup();
    ASSERT_NE(carried, nullptr);
    Run(1);
    EXPECT_EQ(loadout->WeaponIndex(), 0);
    EXPECT_EQ(next.CarriedPickup(), carried);
    EXPECT_EQ(carried->Tf().Parent(), next.topBonus.Get());

    // Without the pools' reset, a new level start alone is enough to stop the claim.
    next.Hit(20);
    Run(0.2);
    manager->InitGame(5);
    Run(1);
    EXPECT_EQ(loadout->WeaponIndex(), 0);
    EXPECT_EQ(PickupsOut(), 0);
}

TEST_F(ObstacleWorld, APickupNeverRidesAPassedObstacleBackIntoItsPool) {
    TireTower& tower = Tower(10, 2, kWeapon, {0, 0, -9.9f});
    ASSERT_EQ(PickupsOut(), 1);
    tower.Get<ForwardMover>()->HandlePlay();
    Run(0.5);  // the mover carries it past the squad and gives it back
    EXPECT_TRUE(InPool(tower)) << tower.Tf().Position().z;
    EXPECT_EQ(PickupsOut(), 0);
}

TEST_F(ObstacleWorld, APickupRemembersAndRestoresTheLayersItHighlights) {
    WeaponBonus& pickup = *pools->Get<WeaponBonus>(ObjectKey::WeaponBonus);
    SceneObject& model = *pickup.allWeapons[3];
    const int before = model.Layer();
    pickup.SetHighlightLayer(40);  // outside the layers: nothing
    EXPECT_EQ(model.Layer(), before);
    pickup.SetHighlightLayer(21);
    EXPECT_EQ(model.Layer(), 21);
    EXPECT_EQ(pickup.Owner().Layer(), 21);
    pickup.SetParent(nullptr, true);
    EXPECT_EQ(model.Layer(), before);
    pickup.SetHighlightLayer(22);
    pools->Release(ObjectKey::WeaponBonus, &pickup.Owner());
    EXPECT_EQ(model.Layer(), before);
}

// --- coin pop-ups ----------------------------------------------------------------------------------------------

TEST_F(ObstacleWorld, ACoinShowsForFourSecondsFromItsLastSetUp) {
    CoinSpawner& spawner = CoinSpawner::Instance();
    spawner.SpawnCoin(BigInt(1500), {0, 0, 10}, Vec3(1));
    ASSERT_EQ(Coin::ActiveVisualCount(), 1);
    Coin& coin = *pools->poolRoot->Find("CoinObject")->Owner().GetInChildren<Coin>();
    EXPECT_EQ(coin.valueText->Text(), "1.5K");
    EXPECT_FLOAT_EQ(coin.Tf().Position().y, 1.5f);
    Run(3);
    coin.Setup(BigInt(20), std::string("+20"));
    EXPECT_EQ(coin.valueText->Text(), "+20");
    Run(3.5);  // the first schedule ran out and left the coin alone
    EXPECT_EQ(Coin::ActiveVisualCount(), 1);
    Run(0.6);
    EXPECT_EQ(Coin::ActiveVisualCount(), 0);
}

TEST_F(ObstacleWorld, PopUpsBeyondTheCapAreNotShown) {
    CoinSpawner& spawner = CoinSpawner::Instance();
    spawner.maxCoinVisuals = 2;
    for (int i = 0; i < 4; ++i) spawner.SpawnCoin(BigInt(5), {0, 0, 10}, Vec3(1));
    EXPECT_EQ(Coin::ActiveVisualCount(), 2);
    spawner.maxCoinVisuals = 0;  // no cap
    for (int i = 0; i < 4; ++i) spawner.SpawnCoin(BigInt(5), {0, 0, 10}, Vec3(1));
    EXPECT_EQ(Coin::ActiveVisualCount(), 6);
    pools->ResetAll();
    EXPECT_EQ(Coin::ActiveVisualCount(), 0);
}

}  // namespace
}  // namespace lf::test

namespace lf::test {
namespace {

// The real volley, its shots and their hit resolution against the real templates.
TEST_F(ObstacleWorld, TheSquadsVolleysWearObstaclesDownUntilTheyGo) {
    manager->InitGame(5);
    manager->StartGame();
    TireTower& tower = Tower(30, 5, {}, {-0.3f, 0, 8});
    ContainmentPod& pod = Pod(6, 2, {0.3f, 0, 9.5f});
    Run(1);
    EXPECT_LT(tower.CurrentHp(), 30);
    EXPECT_LT(tower.TiresLeft(), 5);
    Run(6);
    EXPECT_TRUE(InPool(tower));
    EXPECT_TRUE(InPool(pod));
    EXPECT_EQ(crowd->AgentCount(), 7);  // the pod's two joined
}

}  // namespace
}  // namespace lf::test

namespace lf::test {
namespace {

// The drum turns about x by the distance its mover carried it over its radius; a barrier only slides.
TEST_F(ObstacleWorld, ABarrelRollsAsFarAsItIsCarriedAndABarrierSlides) {
    Barrel& barrel = BarrelOf(ObjectKey::Barrel, 10, {}, {0, 0, 20});
    Barrel& barrier = BarrelOf(ObjectKey::Barrier, 10, {}, {3.2f, 0, 20});
    const Quat barrierPose = barrier.barrelVisual->LocalRotation();
    for (Barrel* each : {&barrel, &barrier}) {
        each->Get<ForwardMover>()->speed = 3;
        each->Get<ForwardMover>()->HandlePlay();
    }
    Run(0.25);
    const float travelled = 20 - barrel.Tf().Position().z;
    ASSERT_GT(travelled, 0.5f);
    const Vec3 euler = QuatToEuler(barrel.barrelVisual->LocalRotation());
    const float expected = -glm::degrees(travelled / barrel.rollRadius);  // toward the squad, top first
    EXPECT_NEAR(std::remainder(euler.x - expected, 360.0f), 0, 1.0f) << euler.x;
    EXPECT_EQ(barrier.barrelVisual->LocalRotation(), barrierPose);
    // Armed again, the drum stands as it was made.
    barrel.SetData({.pos = {0, 0, 20}, .rot = {}, .scale = Vec3(1), .hp = 10, .reward = {}}, -1);
    EXPECT_NEAR(QuatToEuler(barrel.barrelVisual->LocalRotation()).x, 0, 1e-3f);
}

TEST_F(ObstacleWorld, AnEndlessPickupNamesItsWeaponsLevel) {
    Tower(10, 2, {.bonusCoin = false, .bonusWeapon = true});
    WeaponBonus& level = *pools->Get<WeaponBonus>(ObjectKey::WeaponBonus);
    level.SetWeapon(4);
    EXPECT_FALSE(level.endlessWeaponLevelText->Owner().ActiveSelf());
    endless = true;
    level.SetWeapon(4);
    EXPECT_TRUE(level.endlessWeaponLevelText->Owner().ActiveSelf());
    EXPECT_EQ(level.endlessWeaponLevelText->Text(), "Level_1 5");  // no string tables here: the key shows
    level.showEndlessWeaponLevel = false;
    level.SetWeapon(5);
    EXPECT_FALSE(level.endlessWeaponLevelText->Owner().ActiveSelf());
}

}  // namespace
}  // namespace lf::test
