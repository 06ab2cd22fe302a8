#pragma once
// A world for projectile tests: the movement manager, the burst manager with one default emitter whose
// particles live long enough to be counted as bursts, and helpers that place shots, targets and plain colliders.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "run/projectiles/IProjectileHit.h"
#include "run/projectiles/Projectile.h"
#include "run/projectiles/ProjectileDamage.h"
#include "run/projectiles/ProjectileExplodeManager.h"
#include "run/projectiles/ProjectileLayers.h"
#include "run/projectiles/ProjectileMovementManager.h"

namespace lf::test {

// A shootable stand-in that answers as told and remembers where the shots were when they hit it.
class HitTarget : public Component, public IProjectileHit {
public:
    bool answer = true;
    bool explodesItself = false;
    int hits = 0;
    Vec3 lastHitAt{0.0f};

    bool OnHit(Projectile& projectile) override {
        ++hits;
        lastHitAt = projectile.CachedTransform().Position();
        if (explodesItself) projectile.Explode();
        return answer;
    }
};

inline ParticleSystem::Settings CountingParticles() {
    ParticleSystem::Settings settings;
    settings.looping = false;
    settings.playOnEnable = false;
    settings.rateOverTime = 0;
    settings.startLifetime = 100;
    settings.startSpeed = 0;
    settings.maxParticles = 4096;
    settings.shape = ParticleShape::Point;
    return settings;
}

class ProjectileWorld : public ::testing::Test {
protected:
    static constexpr float kSpeed = 25;  // metres per second, the weapons' usual muzzle speed

    void SetUp() override {
        movement = &SceneObject::Create("ProjectileMovementManager").Add<ProjectileMovementManager>();
        SceneObject& explosionRoot = SceneObject::Create("ProjectileExplodeManager");
        explosionRoot.SetActive(false);
        burst = &SceneObject::Create("Burst", &explosionRoot.Tf()).Add<ParticleSystem>(CountingParticles());
        explosions = &explosionRoot.Add<ProjectileExplodeManager>();
        explosions->emitters = {{burst, 1, 0}};
        explosionRoot.SetActive(true);
        engine.Frame(1.0 / 60);  // both managers start and are held
        movement->HandleGamePlay();
    }

    Projectile& MakeProjectile(Vec3 at) {
        SceneObject& object = SceneObject::Create("Projectile");
        object.SetLayer(kProjectileLayer);
        object.SetTag("Projectile");
        object.Tf().SetPosition(at);
        object.Add<ProjectileDamage>();
        object.Add<SphereCollider>().SetTrigger(true);
        return object.Add<Projectile>();
    }
    // A shot along +z from `at`, with a target depth `targetZ` metres ahead when given.
    Projectile& Fire(Vec3 at, float life = 2, float targetZ = -1) {
        Projectile& projectile = MakeProjectile(at);
        if (targetZ > 0) {
            projectile.Launch(0, {0, 0, 1}, kSpeed, life, at + Vec3(0, 0, targetZ));
        } else {
            projectile.Launch(0, {0, 0, 1}, kSpeed, life);
        }
        return projectile;
    }
    HitTarget& AddTarget(Vec3 at, float radius = 0.1f, bool answer = true) {
        SceneObject& object = SceneObject::Create("Target");
        object.Tf().SetPosition(at);
        auto& target = object.Add<HitTarget>();
        target.answer = answer;
        // The collider sits on a child, as on the lane objects' templates.
        SceneObject& hitBox = SceneObject::Create("HitBox", &object.Tf());
        hitBox.Add<SphereCollider>().SetRadius(radius);
        return target;
    }
    void AddPlainCollider(Vec3 at, float radius = 0.1f) {
        SceneObject& object = SceneObject::Create("Wall");
        object.Tf().SetPosition(at);
        object.Add<SphereCollider>().SetRadius(radius);
    }
    // Frames of `seconds` each, with the colliders brought up to date first.
    void Run(int frames, double seconds = 1.0 / 60) {
        Physics::SyncTransforms();
        for (int i = 0; i < frames; ++i) engine.Frame(seconds);
    }
    int Bursts() const { return static_cast<int>(burst->ParticleCount()); }

    Engine engine{7};
    ProjectileMovementManager* movement = nullptr;
    ProjectileExplodeManager* explosions = nullptr;
    ParticleSystem* burst = nullptr;
};

}  // namespace lf::test
