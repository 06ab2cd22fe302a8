/*
 * Checks effects and hit targets through their life cycle in the scene: pooled particles that
 * switch themselves off, a break animation written into renderer properties, and the lookup from
 * collider to hit target. The pooled tests share a fixture whose single effect is taken out, timed
 * in steps of 0.1 s and expected back in its pool. The other tests build their objects under an
 * inactive root and switch it on last, so that the component under test wakes with its children
 * and renderers in place.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolItem.h"
#include "foundation/pools/PoolManager.h"
#include "run/effects/ParticleAutoDisable.h"
#include "run/effects/ProgressiveBreakEffect.h"
#include "run/projectiles/IProjectileHit.h"
#include "run/projectiles/ProjectileHitCache.h"
#include "run/projectiles/ProjectileHitRegister.h"

namespace lf {
namespace {

// A pool of one self-disabling burst. The template, the pooled type and the config are all in
// place before the first frame, in which the manager starts.
class PooledEffect : public ::testing::Test {
protected:
    void SetUp() override {
        Templates::Register("Test.Burst", [](SceneObject& root) {
            ParticleSystem::Settings settings;
            // One burst of six at time 0 and nothing after it, so a fresh play shows exactly 6
            // particles and a second play without clearing would show 12. They live 5 s, so they
            // do not fade out within the effect's 1.5 s.
            settings.looping = false;
            settings.rateOverTime = 0;
            settings.bursts = {{0, 6}};
            settings.startLifetime = 5;
            SceneObject::Create("Sparks", &root.Tf()).Add<ParticleSystem>(settings);
            root.Add<ParticleAutoDisable>().lifeTime = 1.5f;
        });
        PoolManager::SetPooledType<ParticleAutoDisable>(ObjectKey::TireExplode);
        config.poolDatas = {{ObjectKey::TireExplode, "Test.Burst", 1, true}};
        SceneObject& object = SceneObject::Create("PoolManager");
        pools = &object.Add<PoolManager>();
        pools->config = &config;
        Run(1);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(0.1);
    }
    // Uses the pool item without a check, so it is meant only for effects that came out of the
    // pool.
    static bool InPool(const ParticleAutoDisable& effect) { return effect.Owner().Get<PoolItem>()->IsInPool(); }

    Engine engine{5};
    PoolConfigData config;
    PoolManager* pools = nullptr;
};

TEST_F(PooledEffect, PlaysWhereItIsPutAndGoesBackToItsPoolWhenItsLifeIsOver) {
    auto* effect = pools->Get<ParticleAutoDisable>(ObjectKey::TireExplode);
    ASSERT_NE(effect, nullptr);
    effect->PlayAt({2, 0, 7}, EulerToQuat({0, 90, 0}));
    Run(1);
    const ParticleSystem& sparks = *effect->Owner().GetInChildren<ParticleSystem>();
    EXPECT_EQ(sparks.ParticleCount(), 6u);
    EXPECT_NEAR(sparks.Particles()[0].position.z, 7, 1.0f);
    Run(9);  // 1.0 s after the play: a second play replaces the pending switch-off
    effect->PlayAt({0, 0, 0}, Quat(1, 0, 0, 0));
    Run(1);
    EXPECT_EQ(sparks.ParticleCount(), 6u) << "cleared, then burst again";
    Run(13);
    EXPECT_TRUE(effect->Owner().ActiveSelf());
    Run(2);
    EXPECT_FALSE(effect->Owner().ActiveSelf());
    EXPECT_TRUE(InPool(*effect));
    EXPECT_EQ(pools->Get<ParticleAutoDisable>(ObjectKey::TireExplode), effect);
}

// Here no play is called, so the life counts from being taken out. The first would end at 1.5 s;
// taken out again at 1.2 s, the effect is still on 1.4 s later and off after 1.6 s.
TEST_F(PooledEffect, TakenOutAgainBeforeItsOldSwitchOffItLivesAFullLifeFromTheNewStart) {
    auto* effect = pools->Get<ParticleAutoDisable>(ObjectKey::TireExplode);
    Run(10);
    effect->Owner().SetActive(false);
    Run(2);
    auto* again = pools->Get<ParticleAutoDisable>(ObjectKey::TireExplode);
    ASSERT_EQ(again, effect);
    Run(14);
    EXPECT_TRUE(effect->Owner().ActiveSelf()) << "past the first life's end";
    Run(2);
    EXPECT_FALSE(effect->Owner().ActiveSelf());
}

TEST(ProgressiveBreak, WritesAClampedProgressIntoEachRenderersOwnBlock) {
    Engine engine;
    SceneObject& root = SceneObject::Create("Pod");
    root.SetActive(false);
    auto& shell = root.Add<MeshRenderer>();
    shell.properties.tint = Color::Rgb(0x2F8CFF);
    SceneObject& glass = SceneObject::Create("Glass", &root.Tf());
    auto& pane = glass.Add<MeshRenderer>();
    glass.SetActive(false);
    auto& effect = root.Add<ProgressiveBreakEffect>();
    root.SetActive(true);

    effect.SetProgress(1.7f);
    EXPECT_FLOAT_EQ(shell.properties.progress, 1);
    EXPECT_FLOAT_EQ(pane.properties.progress, 1) << "inactive renderers belong to it too";
    EXPECT_EQ(shell.properties.tint, Color::Rgb(0x2F8CFF)) << "the rest of the block stays";
    effect.SetProgress(-1);
    EXPECT_FLOAT_EQ(pane.properties.progress, 0);

    effect.PlayBreak();
    // The animation takes 1 s, a quarter per frame. The fifth frame shows that the progress holds
    // at 1 after the end.
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    for (float progress : expected) {
        engine.Frame(0.25);
        EXPECT_FLOAT_EQ(shell.properties.progress, progress);
    }
    EXPECT_FALSE(effect.IsPlaying());

    effect.PlayBreak();
    engine.Frame(0.25);
    // Off and on again with no frame between, so both the reset and the stop must happen in the
    // switching itself.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_FLOAT_EQ(shell.properties.progress, 0) << "enabling resets it";
    engine.Frame(0.25);
    EXPECT_FLOAT_EQ(shell.properties.progress, 0) << "disabling stopped the animation";
}

// A bare hit target. The tests compare its address and never fire at it, so the result of OnHit
// plays no part.
class Crate : public Component, public IProjectileHit {
public:
    bool OnHit(Projectile&) override { return true; }
};

TEST(HitRegister, RegistersEveryColliderUnderItWhileEnabled) {
    Engine engine;
    SceneObject& root = SceneObject::Create("Crate");
    root.SetActive(false);
    auto& crate = root.Add<Crate>();
    auto& top = SceneObject::Create("Top", &root.Tf()).Add<BoxCollider>();
    // A collider on an inactive child counts as well, which is why the cache holds two entries and
    // not one.
    SceneObject& hidden = SceneObject::Create("Hidden", &root.Tf());
    auto& side = hidden.Add<BoxCollider>();
    hidden.SetActive(false);
    root.Add<ProjectileHitRegister>();
    root.SetActive(true);

    IProjectileHit* found = nullptr;
    EXPECT_EQ(ProjectileHitCache::Count(), 2u);
    EXPECT_TRUE(ProjectileHitCache::TryGet(&side, found));
    EXPECT_EQ(found, &crate);
    root.SetActive(false);
    EXPECT_FALSE(ProjectileHitCache::TryGet(&top, found));
    // A failed lookup must also clear the result, which still held the crate from the successful
    // lookup above.
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(ProjectileHitCache::Count(), 0u);

    ProjectileHitCache::Register(&top, &crate, &crate);
    ProjectileHitCache::Register(&side, nullptr, &crate);  // both must be present
    EXPECT_EQ(ProjectileHitCache::Count(), 1u);
    Component::Destroy(&crate);
    // The lookup is checked after a frame, by which time the destruction has been carried out.
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(ProjectileHitCache::TryGet(&top, found)) << "its target is gone";
    ProjectileHitCache::Clear();
    EXPECT_EQ(ProjectileHitCache::Count(), 0u);
}

}  // namespace
}  // namespace lf
