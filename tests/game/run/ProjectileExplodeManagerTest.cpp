/*
 * Drives a burst manager by hand, with Tick calls in place of engine frames, and reads the outcome
 * from the particles each emitter holds and the number of bursts still active. Each test fills in
 * the emitter lists while the manager's object is inactive, then calls Activate, and only then
 * plays bursts. That order matters because the lists are sorted and the systems cleared on
 * activation.
 */
#include "run/projectiles/ProjectileExplodeManager.h"

#include <gtest/gtest.h>

#include "ProjectileFixture.h"

namespace lf::test {
namespace {

class Bursts : public ::testing::Test {
protected:
    ParticleSystem& System(const char* name) {
        return SceneObject::Create(name, &root.Tf()).Add<ParticleSystem>(CountingParticles());
    }
    // Builds the manager inactive, as a template does, so that it sorts and clears what it was given.
    ProjectileExplodeManager& Activate() {
        root.SetActive(true);
        return *manager;
    }
    static size_t Count(const ParticleSystem& system) { return system.ParticleCount(); }

    Engine engine{3};
    // Members initialise in declaration order: the engine, then the inactive root, then the
    // manager and the systems on or under it. An active root would wake the manager before a test
    // has filled in its lists.
    SceneObject& root = []() -> SceneObject& {
        SceneObject& object = SceneObject::Create("Explosions");
        object.SetActive(false);
        return object;
    }();
    ProjectileExplodeManager* manager = &root.Add<ProjectileExplodeManager>();
    ParticleSystem& flash = System("Flash");
    ParticleSystem& sparks = System("Sparks");
    ParticleSystem& smoke = System("Smoke");
    ParticleSystem& fallback = System("Fallback");
};

TEST_F(Bursts, AGroupEmitsByDelayAndWeaponsWithoutOneUseTheDefaultEmitters) {
    manager->emitters = {{&fallback, 1, 0}};
    // Out of order and with a missing entry: the manager sorts them by delay, missing ones last.
    manager->explosionGroups = {{2, {{&smoke, 4, 0.3f}, {nullptr, 9, 0}, {&flash, 3, 0}, {&sparks, 2, 0.1f}}}};
    ProjectileExplodeManager& explosions = Activate();

    explosions.PlayByWeaponIndex(2, {1, 2, 3});
    EXPECT_EQ(Count(flash), 3u);
    EXPECT_EQ(Count(sparks), 0u);
    EXPECT_EQ(flash.Tf().Position(), Vec3(1, 2, 3));
    // Elapsed time adds up per burst: 0.05 s is short of the sparks' 0.1 s, 0.11 s is past it, and
    // 0.31 s is past the smoke's 0.3 s, which also ends the burst.
    explosions.Tick(0.05f);
    EXPECT_EQ(Count(sparks), 0u);
    explosions.Tick(0.06f);
    EXPECT_EQ(Count(sparks), 2u);
    EXPECT_EQ(Count(smoke), 0u);
    explosions.Tick(0.2f);
    EXPECT_EQ(Count(smoke), 4u);
    EXPECT_EQ(explosions.ActiveExplosionCount(), 0);

    for (int weapon : {5, -1}) explosions.PlayByWeaponIndex(weapon, {0, 0, 0});
    EXPECT_EQ(Count(fallback), 2u);
    EXPECT_EQ(explosions.ActiveExplosionCount(), 0) << "nothing delayed: no slot stays taken";

    explosions.SetWeaponIndex(2);
    explosions.Play({0, 0, 9});
    EXPECT_EQ(Count(flash), 6u) << "Play uses the current weapon's group";
}

TEST_F(Bursts, EmittersStillWaitingAtTheEndOfABurstsLifeAreDropped) {
    manager->emitters = {{&flash, 1, 0}, {&smoke, 1, 1.0f}};
    ProjectileExplodeManager& explosions = Activate();
    explosions.Play({0, 0, 0});
    // Nine ticks make 0.9 s, short of the smoke's 1.0 s, yet the burst is already over. The 0.5 s
    // tick after them would pass that delay if the emitter were still waiting.
    for (int i = 0; i < 9; ++i) explosions.Tick(0.1f);
    EXPECT_EQ(explosions.ActiveExplosionCount(), 0);
    explosions.Tick(0.5f);
    EXPECT_EQ(Count(smoke), 0u);
}

TEST_F(Bursts, WithFortyBurstsRunningAFortyFirstIsNotShown) {
    manager->emitters = {{&flash, 1, 0}, {&smoke, 1, 0.5f}};
    ProjectileExplodeManager& explosions = Activate();
    // The last burst finds no slot and is dropped whole: even its undelayed flash is missing.
    for (int i = 0; i < 41; ++i) explosions.Play({0, 0, float(i)});
    EXPECT_EQ(Count(flash), 40u);
    EXPECT_EQ(explosions.ActiveExplosionCount(), 40);
    explosions.Tick(0.5f);
    EXPECT_EQ(Count(smoke), 40u);
    explosions.Play({0, 0, 0});  // the slots are free again
    EXPECT_EQ(Count(flash), 41u);
}

TEST_F(Bursts, TheManagerClearsItsParticleSystemsWhenItIsCreated) {
    flash.Emit(5);
    manager->emitters = {{&flash, 1, 0}};
    manager->maxActiveExplosions = 0;
    ProjectileExplodeManager& explosions = Activate();
    EXPECT_EQ(Count(flash), 0u);
    explosions.Play({0, 0, 0});
    EXPECT_EQ(Count(flash), 1u) << "at least one slot";
}

}  // namespace
}  // namespace lf::test
