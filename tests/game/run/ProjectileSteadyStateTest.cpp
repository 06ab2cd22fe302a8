/*
 * Runs sustained fire on the pooled templates to check two properties of the whole system: once
 * warm, its frames allocate no memory, and a seed fixes the course of the run. Barrage builds the
 * world and mixes volleys into its frames, and the tests read hits, live shots and active bursts
 * from it. All randomness in the volleys comes from the world's generator, which the engine's seed
 * governs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ProjectileFixture.h"
#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "foundation/pools/PoolManager.h"
#include "level/map/GameThemeController.h"
#include "support/AllocationCounter.h"
#include "templates/map/MapTemplates.h"
#include "templates/run/ProjectileTemplates.h"

namespace lf::test {
namespace {

// A squad's worth of fire on the real templates: volleys of eight shots of changing weapons converge 12 m
// ahead on rows of targets, some of them dead, among plain colliders; the casts are shared out over the
// physics workers.
class Barrage {
public:
    explicit Barrage(uint64_t seed) : _engine(seed) {
        RegisterProjectileTemplates();
        RegisterThemeAssets();  // the trails' colours, looked up at every change of weapon
        _config.poolDatas = ProjectilePoolRows();
        SceneObject& poolObject = SceneObject::Create("PoolManager");
        _pools = &poolObject.Add<PoolManager>();
        _pools->config = &_config;
        SceneObject::Create("GameThemeController").Add<GameThemeController>();
        _explosions = Templates::Instantiate(kProjectileExplosionsTemplate).Get<ProjectileExplodeManager>();
        _movement = &SceneObject::Create("ProjectileMovementManager").Add<ProjectileMovementManager>();
        // These low limits let even a modest number of casts be split up: 32 commands are enough
        // to bring in the workers, in jobs of at least 16. The allocation test therefore requires
        // 32 shots in flight at some moment.
        _movement->minCommandsPerJob = 16;
        Physics::World().SetWorkerCount(3);
        Physics::World().SetMinCommandsForWorkers(32);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 10; ++column) {
                SceneObject& object = SceneObject::Create("Target");
                object.Tf().SetPosition({-2.7f + 0.6f * column, 1, 6.0f + 2.0f * row});
                auto& target = object.Add<HitTarget>();
                // Every third target on a diagonal pattern answers false and lets shots pass on:
                // columns 0, 3, 6 and 9 in row 0, then 2, 5 and 8, then 1, 4 and 7, which makes 10
                // of the 30.
                target.answer = (column + row) % 3 != 0;
                object.Add<SphereCollider>().SetRadius(0.25f);
                _targets.push_back(&target);
            }
        }
        for (int i = 0; i < 6; ++i)
            SceneObject::Create("Post").Add<SphereCollider>().Tf().SetPosition({i - 2.5f, 1, 4});
        _engine.Frame(1.0 / 60);
        _movement->HandleGamePlay();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The counter goes up before Volley reads it, so volleys leave with _frame at 1, 4, 7
            // and so on. That is 20 volleys or up to 160 shots a second.
            if (_frame++ % 3 == 0) Volley();
            _engine.Frame(1.0 / 60);
        }
    }

    int Hits() const {
        int hits = 0;
        for (const HitTarget* target : _targets) hits += target->hits;
        return hits;
    }
    size_t Live() const { return _movement->LiveCount(); }
    int Bursting() const { return _explosions->ActiveExplosionCount(); }
    // Gives each target's last hit point in the order the targets were made, and zero for a target
    // not hit yet. With a fixed order, two runs can be compared element by element.
    std::vector<Vec3> LivePositions() {
        std::vector<Vec3> positions;
        for (const HitTarget* target : _targets) positions.push_back(target->lastHitAt);
        return positions;
    }

private:
    void Volley() {
        // The weapon changes every 30 frames, so all eight take 240 frames, the same length as the
        // measured stretch below.
        const int weapon = (_frame / 30) % 8;
        _explosions->SetWeaponIndex(weapon);
        const Vec3 focus{0, 1, 12};
        for (int i = 0; i < 8; ++i) {
            Projectile* shot = _pools->GetProjectile();
            if (!shot) continue;
            const Vec3 muzzle{Random::World().Range(-1.5f, 1.5f), 1, Random::World().Range(-0.5f, 0.5f)};
            shot->CachedTransform().SetPosition(muzzle);
            shot->SetupDamage(1, 1.1f, 1);
            shot->Launch(weapon, focus - muzzle, 25, 2, focus);
        }
    }

    // Declared first, so the engine is constructed before the other members and destroyed after
    // them.
    Engine _engine;
    PoolConfigData _config;
    PoolManager* _pools = nullptr;
    ProjectileExplodeManager* _explosions = nullptr;
    ProjectileMovementManager* _movement = nullptr;
    std::vector<HitTarget*> _targets;
    int _frame = 0;
};

TEST(ProjectileSteadyState, FlyingHittingAndBurstingAllocateNothingOnceWarm) {
    if (!AllocationCounter::Available()) GTEST_SKIP() << "needs a sanitizer build to count allocations";
    Barrage barrage(21);
    barrage.Frames(480);  // every weapon once: the pools, lists, caches and particle stores reach their need
    const int hitsBefore = barrage.Hits();
    int allocations = 0;
    size_t mostLive = 0;
    int mostBursting = 0;
    {
        // The counter lives only in this block, which keeps the expectations and their messages
        // out of the count.
        AllocationCounter counter;
        for (int i = 0; i < 240; ++i) {
            barrage.Frames(1);
            mostLive = std::max(mostLive, barrage.Live());
            mostBursting = std::max(mostBursting, barrage.Bursting());
        }
        allocations = counter.Allocations();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(barrage.Hits(), hitsBefore + 100);
    EXPECT_GE(mostLive, 32u) << "enough shots in flight to share the casts out over the workers";
    EXPECT_GT(mostBursting, 0);
}

TEST(ProjectileSteadyState, TheSameSeedGivesTheSameHits) {
    // The world is torn down when the lambda returns, so two runs share nothing but their seed.
    auto run = [](uint64_t seed) {
        Barrage barrage(seed);
        barrage.Frames(200);
        return std::make_pair(barrage.Hits(), barrage.LivePositions());
    };
    const auto first = run(4);
    EXPECT_EQ(run(4), first);
    // Only the hit points are compared here, because two different seeds may well reach the same
    // number of hits.
    EXPECT_NE(run(5).second, first.second);
}

}  // namespace
}  // namespace lf::test
