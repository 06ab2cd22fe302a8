/*
 * Checks when a MonoSingleton is created, found, started and replaced, by counting the calls of
 * OnStart. Each test builds its own Engine, and the managers belong to that world.
 */
#include "foundation/singletons/MonoSingleton.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

class CounterManager : public MonoSingleton<CounterManager> {
public:
    int starts = 0;

protected:
    void OnStart() override {
        MonoSingleton::OnStart();
        ++starts;
    }
};

TEST(MonoSingleton, CreatesOnFirstUseAndStartsOnce) {
    Engine engine;
    EXPECT_FALSE(CounterManager::HasInstance());
    CounterManager& manager = CounterManager::Instance();
    EXPECT_EQ(manager.Owner().Name(), "CounterManager_AutoCreated");
    EXPECT_EQ(manager.starts, 1);
    engine.Frame(1.0 / 60);  // its own start hook does nothing more
    EXPECT_EQ(manager.starts, 1);
    EXPECT_EQ(&CounterManager::Instance(), &manager);
}

TEST(MonoSingleton, TheFirstToStartIsHeldAndALaterDuplicateGoes) {
    Engine engine;
    SceneObject& first = SceneObject::Create("first");
    first.Add<CounterManager>();
    SceneObject& second = SceneObject::Create("second");
    second.Add<CounterManager>();
    // A Ref turns false once its object is gone, where a plain reference would dangle.
    Ref<SceneObject> secondRef(second);
    engine.Frame(1.0 / 60);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(&CounterManager::Instance().Owner(), &first);
    EXPECT_FALSE(secondRef);
}

TEST(MonoSingleton, OneFoundBeforeItsStartNeverRunsOnStart) {
    Engine engine;
    SceneObject& object = SceneObject::Create("manager");
    CounterManager& manager = object.Add<CounterManager>();
    // Instance finds the component already in the scene and creates no second one, although no
    // frame has started it.
    EXPECT_EQ(&CounterManager::Instance(), &manager);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(manager.starts, 0);
}

TEST(MonoSingleton, EachWorldHasItsOwnManagers) {
    {
        // The inner scope ends this world, with its manager, before the next Engine is built.
        Engine engine;
        CounterManager::Instance();
    }
    Engine engine;
    EXPECT_FALSE(CounterManager::HasInstance());
}

}  // namespace
}  // namespace lf
