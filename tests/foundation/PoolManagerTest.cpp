/*
 * Checks how PoolManager hands out, takes back, grows and trims pooled scene objects. The fixture
 * registers templates and component types, then adds the manager, gives it its config and runs one
 * frame, whose start hook builds the pools from all of these. An object can come back through
 * Release, by being switched off or through ResetAll, and the tests check that each return counts
 * once.
 */
#include "foundation/pools/PoolManager.h"

#include <gtest/gtest.h>

#include "engine/scene/Templates.h"
#include "foundation/pools/PoolItem.h"

namespace lf {
namespace {

struct Walker : Component {};
struct Crate : Component {};
// Counts the pool's calls, so a missing or doubled notification shows in the numbers.
struct Pod : Component, IPoolable {
    int spawned = 0;
    int despawned = 0;
    SceneObject& PooledObject() override { return Owner(); }
    Transform& PooledTransform() override { return Tf(); }
    void OnSpawned() override { ++spawned; }
    void OnDespawned() override { ++despawned; }
};

class Pools : public ::testing::Test {
protected:
    void SetUp() override {
        Templates::Register("Test.Walker", [](SceneObject& root) { root.Add<Walker>(); });
        Templates::Register("Test.Crate", [](SceneObject& root) { root.Add<Crate>(); });
        Templates::Register("Test.Pod", [](SceneObject& root) { root.Add<Pod>(); });
        PoolManager::SetPooledType<Pod>(ObjectKey::ContainmentPod);
        PoolManager::SetPooledType<Walker>(ObjectKey::ZombieEnemy);
        PoolManager::SetPooledType<Crate>(ObjectKey::Barrel);
        PoolManager::SetPooledType<Walker>(ObjectKey::BruteBoss);
        // Each row gives the key, the template, the number of objects made at the start and
        // whether the pool may grow. BruteBoss is registered for Walker above, but its template
        // adds only a Crate, so it gets no pool.
        config.poolDatas = {{ObjectKey::ZombieEnemy, "Test.Walker", 2, true},
                            {ObjectKey::Barrel, "Test.Crate", 1, false},
                            {ObjectKey::BruteBoss, "Test.Crate", 1, true},
                            {ObjectKey::ContainmentPod, "Test.Pod", 1, true}};  // the template lacks the component
        SceneObject& object = SceneObject::Create("PoolManager");
        manager = &object.Add<PoolManager>();
        // Must be set before the frame below, in which the start hook reads it.
        manager->config = &config;
        engine.Frame(1.0 / 60);  // its start hook builds the pools
    }

    Engine engine;
    PoolConfigData config;
    PoolManager* manager = nullptr;
};

TEST_F(Pools, HandOutOldestFirstAndGrowOnlyWhenAllowed) {
    EXPECT_EQ(manager->GetEnemyPoolCount(ObjectKey::ZombieEnemy), 2);
    Walker* a = manager->Get<Walker>(ObjectKey::ZombieEnemy);
    Walker* b = manager->Get<Walker>(ObjectKey::ZombieEnemy);
    // The pool began with two objects and both are out, so this call makes a third.
    Walker* c = manager->Get<Walker>(ObjectKey::ZombieEnemy);
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(c->Owner().ActiveInHierarchy());
    EXPECT_EQ(manager->GetEnemyPoolCount(ObjectKey::ZombieEnemy), 3);
    EXPECT_NE(manager->Get<Crate>(ObjectKey::Barrel), nullptr);
    EXPECT_EQ(manager->Get<Crate>(ObjectKey::Barrel), nullptr);       // no idle one and may not grow
    EXPECT_EQ(manager->Get<Walker>(ObjectKey::BruteBoss), nullptr);   // no pool: its template was wrong
    EXPECT_EQ(manager->Get<Crate>(ObjectKey::ZombieEnemy), nullptr);  // a pool of another type
}

TEST_F(Pools, DeactivatingABorrowedObjectReturnsItOnce) {
    Walker* a = manager->Get<Walker>(ObjectKey::ZombieEnemy);
    SceneObject& place = SceneObject::Create("place");
    a->Tf().SetParent(&place.Tf(), false);
    // Switching the object off is enough to return it, and the pool also takes it away from its
    // temporary parent.
    a->Owner().SetActive(false);
    EXPECT_TRUE(a->Owner().Get<PoolItem>()->IsInPool());
    EXPECT_NE(a->Tf().Parent(), &place.Tf());
    // If this queued the object again, two later callers could be given the same one.
    manager->Release(ObjectKey::ZombieEnemy, &a->Owner());  // a second release does nothing
    // a went to the back of the queue when it returned, so the object that was never handed out is
    // next.
    Walker* first = manager->Get<Walker>(ObjectKey::ZombieEnemy);
    Walker* second = manager->Get<Walker>(ObjectKey::ZombieEnemy);
    EXPECT_NE(first, a);  // the untouched idle one comes first
    EXPECT_EQ(second, a);
    EXPECT_EQ(manager->GetEnemyPoolCount(ObjectKey::ZombieEnemy), 2);
}

TEST_F(Pools, ResetTakesEverythingBackAndTrimSparesBorrowedObjects) {
    Walker* a = manager->Get<Walker>(ObjectKey::ZombieEnemy);
    // With a these make three borrowed objects, one more than the pool started with.
    manager->Get<Walker>(ObjectKey::ZombieEnemy);
    manager->Get<Walker>(ObjectKey::ZombieEnemy);
    manager->ResetAll();
    EXPECT_FALSE(a->Owner().ActiveSelf());
    EXPECT_EQ(manager->Get<Walker>(ObjectKey::ZombieEnemy), a);  // creation order
    // The last argument limits how many objects may be removed, so 0 removes none even with two
    // idle.
    EXPECT_EQ(manager->TrimEnemyPool(ObjectKey::ZombieEnemy, 0, 0), 0);
    EXPECT_EQ(manager->TrimEnemyPool(ObjectKey::ZombieEnemy, 0, 10), 2);  // `a` is borrowed
    EXPECT_EQ(manager->GetEnemyPoolCount(ObjectKey::ZombieEnemy), 1);
    // The barrel pool exists and holds one object, but the enemy calls do not cover it and answer
    // 0.
    EXPECT_EQ(manager->TrimEnemyPool(ObjectKey::Barrel, 0, 10), 0);
    EXPECT_EQ(manager->GetEnemyPoolCount(ObjectKey::Barrel), 0);
    // Only `a` is left after the trim, so three new objects are made to reach 4.
    manager->EnsureEnemyPoolCapacity(ObjectKey::ZombieEnemy, 4);
    EXPECT_EQ(manager->GetEnemyPoolCount(ObjectKey::ZombieEnemy), 4);
}

TEST_F(Pools, APoolableComponentHearsEachHandOutAndReturn) {
    Pod* pod = manager->Get<Pod>(ObjectKey::ContainmentPod);
    ASSERT_NE(pod, nullptr);
    EXPECT_EQ(pod->spawned, 1);
    pod->Owner().SetActive(false);                               // returned by being switched off
    manager->Release(ObjectKey::ContainmentPod, &pod->Owner());  // already idle: nothing more
    EXPECT_EQ(pod->despawned, 1);
    EXPECT_EQ(manager->Get<Pod>(ObjectKey::ContainmentPod), pod);
    // The pod was handed out a second time just above, so this reset is its second return and
    // brings both counters to 2.
    manager->ResetAll();
    EXPECT_EQ(pod->spawned, 2);
    EXPECT_EQ(pod->despawned, 2);
}

}  // namespace
}  // namespace lf
