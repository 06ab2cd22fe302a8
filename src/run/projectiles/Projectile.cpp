/*
 * Carries a shot from launch to removal. Launch resets the flight state and registers the shot
 * with the movement manager, which then ages it, places it and asks it to move. The flight ends
 * through DestroySelf, with Explode adding a burst first, and the object is switched off rather
 * than destroyed. The _consumed flag makes that ending happen once per launch.
 */
#include "run/projectiles/Projectile.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Trail.h"
#include "engine/scene/Transform.h"
#include "level/map/GameThemeController.h"
#include "run/projectiles/ProjectileDamage.h"
#include "run/projectiles/ProjectileExplodeManager.h"
#include "run/projectiles/ProjectileMovementManager.h"

namespace lf {
namespace {

constexpr float kMinLife = 0.1f;        // seconds
constexpr float kMinSpeed = 0.01f;      // metres per second
constexpr float kMinDirection = 1e-4f;  // squared length of a usable direction

}  // namespace

void Projectile::Awake() {
    _tf = &Tf();
    if (!damage) damage = Get<ProjectileDamage>();
}

// A reused shot still holds the state of its last flight, so it is cleared here. The trail stays
// off until Launch has set the position and direction it starts from.
void Projectile::OnEnable() {
    _consumed = false;
    _lifeTimer = 0;
    _hasTargetZ = false;
    _zDirectionSign = 1;
    _lastHitCheckPosition = _tf->Position();
    if (trail) trail->SetEmitting(false);
}

void Projectile::OnDisable() {
    if (ProjectileMovementManager* manager = ProjectileMovementManager::Current()) manager->Unregister(*this);
    // Also covers the case where no manager is left to reset the index; Launch registers only
    // shots whose index is negative.
    _registeredIndex = -1;
    if (trail) trail->SetEmitting(false);
}

float Projectile::FloatDamage() const { return damage ? damage->FloatDamage() : 0.0f; }

float Projectile::GateHitMul() const { return damage ? damage->gateHitMultiplier : 1.0f; }

// The burst is played before the removal, while the shot still stands where it ended.
void Projectile::Explode() {
    if (_consumed) return;
    if (ProjectileExplodeManager* explosions = ProjectileExplodeManager::Current())
        explosions->Play(_tf->Position() + offsetExplode);
    DestroySelf();
}

void Projectile::SetupDamage(float baseDamage, float damageMul, float gateMul) {
    if (!damage) damage = Get<ProjectileDamage>();
    if (!damage) return;
    damage->gateHitMultiplier = std::max(gateMul, 1.0f);
    damage->damageMultiplier = std::max(damageMul, 1.0f);
    damage->projectileHealth = std::max(baseDamage, 1.0f);
}

void Projectile::Launch(int index, Vec3 dir, float speed, float timeAutoDes) {
    Launch(index, dir, speed, timeAutoDes, Vec3(0.0f), false);
}

void Projectile::Launch(int index, Vec3 dir, float speed, float timeAutoDes, Vec3 targetPosition) {
    Launch(index, dir, speed, timeAutoDes, targetPosition, true);
}

void Projectile::Launch(int index, Vec3 dir, float speed, float timeAutoDes, Vec3 targetPosition, bool hasTarget) {
    _consumed = false;
    _lifeTimer = 0;
    autoDestroyAfter = std::max(timeAutoDes, kMinLife);
    // The limit is on the squared length, so directions of length 0.01 or less end the shot here,
    // before normalize could divide by zero. _consumed was cleared above, so DestroySelf does take
    // effect.
    if (glm::dot(dir, dir) <= kMinDirection) {
        DestroySelf();
        return;
    }
    SetColor(index);
    _dir = glm::normalize(dir);
    _speed = std::max(speed, kMinSpeed);
    _zDirectionSign = _dir.z >= 0 ? 1.0f : -1.0f;
    _hasTargetZ = hasTarget;
    // The random offset spreads the ends of a volley: with the default range, a target at z 30
    // gives an end between 29.5 and 30.5.
    if (hasTarget) _destroyAtZ = targetPosition.z + Random::World().Range(targetZOffsetRange.x, targetZOffsetRange.y);
    _tf->SetRotation(LookRotation(_dir));
    _lastHitCheckPosition = _tf->Position();
    if (trail) {
        // Cleared before emitting, so that the new trail does not join on to points of an earlier
        // flight.
        trail->Clear();
        trail->SetEmitting(true);
    }
    // A shot launched again while still in the live list keeps its entry instead of getting a
    // second one.
    if (_registeredIndex < 0) ProjectileMovementManager::Instance().Register(*this);
}

void Projectile::SetColor(int index) {
    // The colour outlives a flight, so a reused shot of the same weapon skips the trail and glow
    // work.
    if (index == _currentColor) return;
    _currentColor = index;
    if (!_gameTheme) _gameTheme = GameThemeController::Current();
    if (_gameTheme && trail) {
        const Color color = _gameTheme->GetColorTrailProjectile(index);
        trail->SetStartColor(color);
        // The tail keeps its own alpha, so that the tracer fades behind the shot.
        trail->SetEndColor({color.r, color.g, color.b, trail->EndColor().a});
    }
    for (size_t i = 0; i < glows.size(); ++i)
        if (SceneObject* glow = glows[i].Get()) glow->SetActive(static_cast<int>(i) == index);
}

void Projectile::DestroySelf() {
    if (_consumed) return;
    // Set before the calls below, so that any nested Explode or DestroySelf returns at once.
    _consumed = true;
    if (ProjectileMovementManager* manager = ProjectileMovementManager::Current()) manager->Unregister(*this);
    Owner().SetActive(false);
}

bool Projectile::AgeBy(float deltaTime) {
    _lifeTimer += deltaTime;
    return _lifeTimer >= autoDestroyAfter;
}

Vec3 Projectile::PlannedEnd(float deltaTime) const { return _tf->Position() + _dir * (_speed * deltaTime); }

void Projectile::PlaceAt(Vec3 position) {
    _tf->SetPosition(position);
    _lastHitCheckPosition = position;
}

void Projectile::MoveOrReachTarget(Vec3 next) {
    if (_consumed) return;
    // The comparison follows the flight direction. Flying towards +z with the end at 30, a next z
    // of 30.4 counts as reached; flying towards -z, 29.6 would.
    const bool reached = _hasTargetZ && (_zDirectionSign > 0 ? next.z >= _destroyAtZ : next.z <= _destroyAtZ);
    if (!reached) {
        PlaceAt(next);
        return;
    }
    const Vec3 here = _tf->Position();
    // Only the depth snaps to the end; x and y stay where the shot was before this step.
    _tf->SetPosition({here.x, here.y, _destroyAtZ});
    if (explodeWhenReachTargetZ) {
        Explode();
    } else {
        DestroySelf();
    }
}

}  // namespace lf
