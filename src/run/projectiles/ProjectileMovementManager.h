#pragma once
// Moves every live projectile once a frame and finds what each one hits with one batch of sphere casts, run on
// the physics workers and finished within the step; the hits are then resolved on the main thread through
// IProjectileHit. Run control plays, pauses and stops it.
#include <array>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "foundation/singletons/MonoSingleton.h"
#include "run/projectiles/ProjectileLayers.h"

namespace lf {

class Collider;
class IProjectileHit;
class Projectile;

class ProjectileMovementManager : public MonoSingleton<ProjectileMovementManager> {
public:
    static constexpr int MaxHitsPerProjectile = 2;
    static constexpr int MaxOverlapHitCount = 8;

    uint32_t hitMask = kProjectileHitMask;
    float hitRadius = 0.2f;  // metres
    TriggerInteraction triggerInteraction = TriggerInteraction::Collide;
    int minCommandsPerJob = 64;
    bool useStartOverlapCheck = false;
    bool useEndOverlapCheck = true;
    bool clampDeltaTime = true;
    float maxDeltaTime = 0.05f;  // seconds

    float HitRadius() const { return hitRadius; }
    void SetHitRadius(float radius) { hitRadius = radius; }

    // Called by the projectile itself.
    void Register(Projectile& projectile);
    void Unregister(Projectile& projectile);

    void HandleGamePlay();
    // Projectiles hang still and their lives stand still.
    void HandleGamePause();
    // Every live projectile is removed, without a burst.
    void HandleGameStop();

    bool IsRunning() const { return _isRunning; }
    size_t LiveCount() const { return _projectiles.size(); }

    // One projectile step of `frameTime` seconds; Update runs it with the frame's game time.
    void Step(float frameTime);

private:
    struct HitTarget {
        ColliderId id;
        Ref<Collider> collider;
        Ref<Component> owner;  // the component that implements the target
        IProjectileHit* target = nullptr;
    };

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void EnsureCapacity(size_t count);
    void QueueOrMove(Projectile& projectile, float deltaTime);
    void ResolveSwept(size_t command);
    // The target of the nearest result of a command that has one; null when none has.
    IProjectileHit* NearestUsableResult(size_t command, Vec3& hitPoint);
    IProjectileHit* OverlapTarget(Vec3 point, Vec3& hitPoint);
    IProjectileHit* ResolveTarget(ColliderId id, Collider* collider);
    void HandleProjectileHit(Projectile& projectile, Vec3 hitPoint, IProjectileHit* hitTarget,
                             Vec3 fallbackNextPosition);
    void RemoveAt(size_t index);
    void ForgetAll();

    std::vector<Ref<Projectile>> _projectiles;
    std::vector<Projectile*> _frameProjectiles;  // this frame's casts, in command order
    // By collider slot; an entry of another generation belongs to a collider that is gone.
    std::vector<HitTarget> _hitTargetCache;
    std::vector<SphereCastCommand> _commands;
    std::vector<SphereCastHit> _results;  // MaxHitsPerProjectile per command
    std::vector<Vec3> _nextPositions;     // the planned end of each command
    size_t _capacity = 0;
    std::array<Collider*, MaxOverlapHitCount> _overlapHits{};
    bool _isRunning = false;
};

}  // namespace lf
