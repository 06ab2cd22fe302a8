/*
 * Runs particle systems in quarter-second frames and checks how many particles live, where they
 * are and how they look. Most tests build on the one-shot settings from Burst, add a system to an
 * object, step the engine through Run and then read the particles back. Emission, aging and
 * movement happen inside the frame, whereas Emit, Clear and Stop show their effect at once.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace lf {
namespace {

// Below the third of a second at which a frame's game time is capped, so each frame ages particles
// by the full 0.25 s.
constexpr double kFrame = 0.25;

class Particles : public ::testing::Test {
protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    static ParticleSystem::Settings Burst(int count, float lifetime) {
        ParticleSystem::Settings settings;
        settings.looping = false;
        // As long as one frame, so a single Run(1) both fires the burst at time 0 and ends the
        // only cycle.
        settings.duration = 0.25f;
        settings.rateOverTime = 0;
        settings.bursts = {{0, count}};
        settings.startLifetime = lifetime;
        return settings;
    }
    Engine engine{11};
};

TEST_F(Particles, ABurstLivesItsLifetimeAndTheSystemDies) {
    auto& system = SceneObject::Create("fx").Add<ParticleSystem>(Burst(10, 0.6f));
    Run(1);
    EXPECT_EQ(system.ParticleCount(), 10u);
    EXPECT_FALSE(system.IsEmitting());  // one cycle, and no rate
    EXPECT_TRUE(system.IsRunning());
    // The particles were emitted at age 0 in the first frame, so two more frames make them 0.5 s
    // old, still under 0.6 s.
    Run(2);
    EXPECT_EQ(system.ParticleCount(), 10u);
    Run(1);  // 0.75 s old: past the lifetime
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_FALSE(system.IsRunning());
}

TEST_F(Particles, TheRateEmitsOverTimeUpToTheCap) {
    ParticleSystem::Settings settings;
    settings.rateOverTime = 20;
    settings.startLifetime = 10;
    settings.duration = 5;
    auto& system = SceneObject::Create("fx").Add<ParticleSystem>(settings);
    // 20 per second over 0.5 s gives 10. The next half second would bring 20, but the lowered cap
    // holds the count at 12.
    Run(2);
    EXPECT_EQ(system.ParticleCount(), 10u);
    settings.maxParticles = 12;
    system.SetSettings(settings);
    Run(2);
    EXPECT_EQ(system.ParticleCount(), 12u);
    system.Stop(true);
    EXPECT_TRUE(system.IsRunning());  // the live ones live on
    Run(1);
    EXPECT_EQ(system.ParticleCount(), 12u);
    // The second argument also removes the live particles, so the system stops running at once
    // instead of waiting for them to age out.
    system.Stop(true, true);
    EXPECT_FALSE(system.IsRunning());
}

TEST_F(Particles, ClearAndPlayReachTheChildrenWhenAsked) {
    SceneObject& root = SceneObject::Create("fx");
    auto settings = Burst(5, 5);
    // Without this both systems would start by themselves, and the child's count could not show
    // whether Play reached it.
    settings.playOnEnable = false;
    auto& parent = root.Add<ParticleSystem>(settings);
    auto& child = SceneObject::Create("sparks", &root.Tf()).Add<ParticleSystem>(settings);
    parent.Play(false);
    Run(1);
    EXPECT_EQ(parent.ParticleCount(), 5u);
    EXPECT_EQ(child.ParticleCount(), 0u);
    parent.Play(true);  // the parent already plays; the child starts
    Run(1);
    EXPECT_EQ(child.ParticleCount(), 5u);
    parent.Clear(false);
    EXPECT_EQ(parent.ParticleCount(), 0u);
    // With true the children count as well: the child's five particles keep the answer true after
    // the parent was cleared.
    EXPECT_TRUE(parent.IsRunning(true));
    EXPECT_FALSE(parent.IsRunning(false));
    parent.Clear(true);
    EXPECT_EQ(child.ParticleCount(), 0u);
    EXPECT_FALSE(parent.IsRunning(true));
}

TEST_F(Particles, EmittedParticlesStartWhereTheObjectIsAndWorldOnesStayBehind) {
    ParticleSystem::Settings settings;
    settings.playOnEnable = false;
    settings.shape = ParticleShape::Point;
    settings.startSpeed = 0;
    settings.startLifetime = 5;
    settings.gravity = Vec3(0, -4, 0);
    SceneObject& world = SceneObject::Create("world");
    SceneObject& local = SceneObject::Create("local");
    auto& inWorld = world.Add<ParticleSystem>(settings);
    settings.space = SimulationSpace::Local;
    auto& inLocal = local.Add<ParticleSystem>(settings);
    world.Tf().SetPosition({3, 0, 0});
    inWorld.Emit(3);
    inLocal.Emit(3);
    // Emit places particles immediately, with neither Play nor a frame needed.
    EXPECT_EQ(inWorld.Particles()[2].position, Vec3(3, 0, 0));
    world.Tf().SetPosition({9, 0, 0});
    // Speed changes before position in each step: -1 m/s moves 0.25 m down, then -2 m/s moves
    // another 0.5 m.
    Run(2);  // falls 4 * (0.25 * 0.25 + 0.25 * 0.5) = 0.75 m
    EXPECT_NEAR(inWorld.Particles()[0].position.x, 3, 1e-5f);
    EXPECT_NEAR(inWorld.Particles()[0].position.y, -0.75f, 1e-5f);
    EXPECT_EQ(inLocal.Particles()[0].position.x, 0);
}

TEST_F(Particles, TheDrawingOnTheObjectGetsTheParticlesInWorldSpace) {
    ParticleSystem::Settings settings = Burst(4, 5);
    settings.space = SimulationSpace::Local;
    settings.shape = ParticleShape::Point;
    settings.startSpeed = 0;
    settings.startRotation = 90;
    SceneObject& object = SceneObject::Create("fx");
    auto& drawing = object.Add<ParticleRenderer>();
    auto& system = object.Add<ParticleSystem>(settings);
    object.Tf().SetPosition({0, 2, 0});
    Run(1);
    ASSERT_EQ(drawing.particles.size(), 4u);
    // The system simulates in local space around 0, yet the renderer receives the object's offset
    // already applied.
    EXPECT_EQ(drawing.particles[3].position, Vec3(0, 2, 0));
    // Settings give rotation in degrees; the renderer gets radians.
    EXPECT_NEAR(drawing.particles[3].rotation, 1.5707964f, 1e-5f);
    system.Clear();
    // Clear empties the renderer's copy too, without waiting for a frame.
    EXPECT_TRUE(drawing.particles.empty());
}

TEST_F(Particles, ColourAndSizeFollowTheLife) {
    auto settings = Burst(1, 1);
    settings.startSize = 2;
    settings.colorOverLifetime.keys = {{0, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}};
    settings.sizeOverLifetime = Curve::Linear(0, 1, 1, 0);
    auto& system = SceneObject::Create("fx").Add<ParticleSystem>(settings);
    Run(1);  // emitted at the end of the first step
    Run(2);
    ASSERT_EQ(system.ParticleCount(), 1u);
    // At 0.5 s of a 1 s life, alpha is halfway from 1 to 0 and the size is 2 * 0.5 = 1.
    EXPECT_NEAR(system.Particles()[0].color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(system.Particles()[0].size, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace lf
