/*
 * Repeats one cycle of raising events and borrowing pooled projectiles, and requires that it
 * allocates nothing once it has warmed up. The finish handler raises a second event from inside
 * its own dispatch, so nested raising is measured as well. The pool manager gets its config before
 * the first frame, and the cycles start after that frame.
 */
#include <gtest/gtest.h>

#include "engine/scene/Templates.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/pools/PoolManager.h"
#include "support/AllocationCounter.h"

namespace lf {
namespace {

struct Shot : Component {};

struct Listener : Object {
    int finishes = 0, weapons = 0;
    void OnFinish(GameFinishEvent&) {
        ++finishes;
        EventManager::Raise(OnWeaponChange{2});  // queued behind the running dispatch
    }
    void OnWeapon(OnWeaponChange&) { ++weapons; }
};

TEST(SteadyState, RaisingEventsAndBorrowingPooledObjectsAllocateNothing) {
    if (!test::AllocationCounter::Available()) GTEST_SKIP() << "needs a sanitizer build to count allocations";
    Engine engine;
    Listener listener;
    EventManager::SubscribeTo<GameFinishEvent>(&listener, &Listener::OnFinish);
    EventManager::SubscribeTo<OnWeaponChange>(&listener, &Listener::OnWeapon);
    Templates::Register("Test.Shot", [](SceneObject& root) { root.Add<Shot>(); });
    PoolManager::SetPooledType<Shot>(ObjectKey::Projectile);
    PoolConfigData config;
    config.poolDatas = {{ObjectKey::Projectile, "Test.Shot", 8, true}};
    SceneObject& object = SceneObject::Create("PoolManager");
    PoolManager& pools = object.Add<PoolManager>();
    pools.config = &config;
    engine.Frame(1.0 / 60);
    auto cycle = [&] {
        EventManager::Raise(GameFinishEvent{true});
        Shot* a = pools.GetProjectile<Shot>();
        Shot* b = pools.GetProjectile<Shot>();
        // The two borrowings end in different ways: a goes through Release, while b has its object
        // switched off without that call.
        pools.Release(ObjectKey::Projectile, &a->Owner());
        b->Owner().SetActive(false);
    };
    // These cycles may allocate; the counter is created after them, so what they take is not
    // counted.
    for (int i = 0; i < 4; ++i) cycle();  // warm
    test::AllocationCounter allocations;
    for (int i = 0; i < 50; ++i) cycle();
    EXPECT_EQ(allocations.Allocations(), 0);
    // Equal counts show that the nested events were delivered and not dropped.
    EXPECT_EQ(listener.weapons, listener.finishes);
}

}  // namespace
}  // namespace lf
