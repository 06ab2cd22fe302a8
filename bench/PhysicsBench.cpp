#include "engine/physics/Body.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorkerPool.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using lf::ColliderShape;
using lf::Vec3;

constexpr int kColumns = 20;
constexpr float kSpacing = 0.55f;
constexpr float kRadius = 0.25f;
constexpr float kHeight = 1.8f;
constexpr float kShotRadius = 0.15f;
constexpr float kShotSweep = 0.5f;

// A crowd of upright capsules in columns across the track, and shots at random places of 12 x 60 m.
struct CrowdAndShots {
    lf::PhysicsWorld world;
    std::vector<lf::ColliderId> ids;
    std::vector<Vec3> feet;
    std::vector<ColliderShape> shapes;
    std::vector<lf::SphereCastCommand> casts;
    std::vector<lf::SphereCastHit> hits;

    CrowdAndShots(int capsules, int shots, int workers) {
        world.SetWorkerCount(workers);
        for (int i = 0; i < capsules; ++i) {
            const float x = (float(i % kColumns) - (kColumns - 1) * 0.5f) * kSpacing;
            feet.push_back({x, 0.0f, 5.0f + float(i / kColumns) * kSpacing});
            shapes.push_back(Capsule(feet.back()));
            ids.push_back(world.CreateCollider({shapes.back(), 8, true}));
        }
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-6.0f, 6.0f), z(0.0f, 60.0f);
        for (int i = 0; i < shots; ++i) {
            casts.push_back({{x(random), 1.0f, z(random)}, kShotRadius, {0, 0, 1}, kShotSweep});
        }
        hits.resize(casts.size() * 2);
    }

    static ColliderShape Capsule(Vec3 foot) {
        return ColliderShape::Capsule(foot + Vec3(0, kRadius, 0), foot + Vec3(0, kHeight - kRadius, 0), kRadius);
    }

    // The crowd steps to and fro, so that every capsule moves in every frame.
    void Frame(float shift) {
        for (size_t i = 0; i < feet.size(); ++i) {
            feet[i].z += shift;
            shapes[i] = Capsule(feet[i]);
        }
        world.SetShapes(ids, shapes);
        world.UpdateBroadPhase();
        world.SphereCasts(casts, hits, 2, 64);
    }
};

void Run(benchmark::State& state, CrowdAndShots& scene) {
    float shift = 0.06f;
    for (auto _ : state) {
        scene.Frame(shift);
        shift = -shift;
        benchmark::DoNotOptimize(scene.hits.data());
    }
}

void SphereCasts(benchmark::State& state) {
    CrowdAndShots scene(int(state.range(0)), 500, 0);
    Run(state, scene);
}
BENCHMARK(SphereCasts)->Arg(1500)->Unit(benchmark::kMicrosecond);

// The same frame with more shots, on the calling thread alone and with workers, to see where threads pay.
void SphereCastsOnWorkers(benchmark::State& state) {
    CrowdAndShots scene(1500, int(state.range(0)), int(state.range(1)));
    scene.world.SetMinCommandsForWorkers(1);
    Run(state, scene);
}
BENCHMARK(SphereCastsOnWorkers)->ArgsProduct({{500, 1000, 3000}, {0, 3}})->Unit(benchmark::kMicrosecond)->UseRealTime();

// What one round of the worker pool costs with nothing to do: the floor under any threaded batch.
void WorkerPoolRound(benchmark::State& state) {
    lf::WorkerPool pool(int(state.range(0)));
    for (auto _ : state) pool.Run(int(state.range(0)) + 1, [](void*, int) {}, nullptr);
}
BENCHMARK(WorkerPoolRound)->Arg(3)->UseRealTime()->Unit(benchmark::kMicrosecond);

// One physics step of the scene components: a crowd of enemies in columns under one root that carries them
// toward the squad, and a squad of 300 soldiers under its body. Every enemy's proxy follows its transform, and
// the soldiers' contacts with the front of the crowd are found and told.
void PhysicsStep(benchmark::State& state) {
    lf::Engine engine;
    auto capsule = [](lf::SceneObject& object, bool isTrigger) {
        auto& collider = object.Add<lf::CapsuleCollider>();
        collider.SetRadius(kRadius);
        collider.SetHeight(kHeight);
        collider.SetCenter({0, kHeight * 0.5f, 0});
        collider.SetTrigger(isTrigger);
    };
    lf::SceneObject& crowd = lf::SceneObject::Create("Crowd");
    for (int i = 0; i < int(state.range(0)); ++i) {
        lf::SceneObject& enemy = lf::SceneObject::Create("Enemy", &crowd.Tf());
        const float x = (float(i % kColumns) - (kColumns - 1) * 0.5f) * kSpacing;
        enemy.Tf().SetLocalPosition({x, 0.0f, 0.4f + float(i / kColumns) * kSpacing});
        capsule(enemy, true);
    }
    lf::SceneObject& squad = lf::SceneObject::Create("Squad");
    squad.Add<lf::Body>().SetInterpolates(true);
    for (int i = 0; i < 300; ++i) {
        lf::SceneObject& soldier = lf::SceneObject::Create("Soldier", &squad.Tf());
        soldier.Tf().SetLocalPosition({float(i % 15 - 7) * kSpacing, 0.0f, -float(i / 15) * kSpacing});
        capsule(soldier, false);
    }
    const double step = lf::Time::FixedDeltaTime();
    float shift = 0.06f;
    for (auto _ : state) {
        crowd.Tf().Translate({0, 0, shift});
        shift = -shift;
        engine.Frame(step);
    }
}
BENCHMARK(PhysicsStep)->Arg(1500)->Unit(benchmark::kMicrosecond);

}  // namespace
