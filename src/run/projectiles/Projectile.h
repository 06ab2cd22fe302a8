#pragma once
// One pooled shot of the squad. It flies in a straight line but never moves itself: the movement manager moves
// every live shot once a frame and resolves its hits. Lane content reads FloatDamage and GateHitMul and calls
// Explode when it uses the shot up.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class GameThemeController;
class ProjectileDamage;
class ProjectileMovementManager;
class SceneObject;
class Trail;

class Projectile : public Component {
public:
    Ref<ProjectileDamage> damage;  // found on the same object when not set
    float autoDestroyAfter = 4;    // seconds of life; replaced at every launch
    Vec2 targetZOffsetRange{-0.5f, 0.5f};
    Vec3 offsetExplode{0, 0, -0.5f};
    // Otherwise reaching the target depth removes the shot without a burst.
    bool explodeWhenReachTargetZ = true;
    Ref<Trail> trail;
    std::vector<Ref<SceneObject>> glows;  // one per weapon index

    float FloatDamage() const;
    float GateHitMul() const;
    // The burst of the current weapon at the shot's place, then removal; nothing once used up.
    void Explode();
    // Values below 1 become 1.
    void SetupDamage(float baseDamage, float damageMul, float gateMul);

    void Launch(int index, Vec3 dir, float speed, float timeAutoDes);
    // The shot also ends at the target's depth (give or take targetZOffsetRange).
    void Launch(int index, Vec3 dir, float speed, float timeAutoDes, Vec3 targetPosition);

    Transform& CachedTransform() const { return *_tf; }
    Vec3 Direction() const { return _dir; }
    float Speed() const { return _speed; }
    Vec3 LastHitCheckPosition() const { return _lastHitCheckPosition; }
    bool Consumed() const { return _consumed; }
    bool HasTargetZ() const { return _hasTargetZ; }
    float DestroyAtZ() const { return _destroyAtZ; }
    // The weapon index whose colours are shown; -1 before the first launch.
    int CurrentColor() const { return _currentColor; }

private:
    friend class ProjectileMovementManager;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Launch(int index, Vec3 dir, float speed, float timeAutoDes, Vec3 targetPosition, bool hasTarget);
    void SetColor(int index);
    void DestroySelf();

    // Steps of the movement manager.
    // Adds `deltaTime` to the life; true when the life has run out.
    bool AgeBy(float deltaTime);
    Vec3 PlannedEnd(float deltaTime) const;
    void PlaceAt(Vec3 position);
    // Moves to `next`, or ends at the target depth when `next` reaches it.
    void MoveOrReachTarget(Vec3 next);

    Transform* _tf = nullptr;
    bool _consumed = false;
    int32_t _registeredIndex = -1;  // its place in the movement manager's live list
    Vec3 _dir{0, 0, 1};
    float _speed = 0;
    float _lifeTimer = 0;
    bool _hasTargetZ = false;
    float _destroyAtZ = 0;
    float _zDirectionSign = 1;
    Ref<GameThemeController> _gameTheme;
    int _currentColor = -1;
    Vec3 _lastHitCheckPosition{0};
};

}  // namespace lf
