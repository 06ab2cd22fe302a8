/*
 * Runs a pooled obstacle through one life: SetData places and arms it, hits lower its hit points,
 * and reaching zero pays out and returns it to its pool. Projectiles arrive through OnHit or the
 * trigger, and both lead to Hit. The _destroyed flag lets the payout happen once per life, until
 * SetData or OnEnable resets it. Rolling is purely visual and is derived each frame from the
 * distance between the current and last recorded positions.
 */
#include "level/obstacles/Barrel.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolItem.h"
#include "foundation/pools/PoolManager.h"
#include "level/obstacles/ObstacleRules.h"
#include "level/records/BarrelData.h"
#include "meta/quests/DailyQuestRuntime.h"
#include "run/camera/CameraShaker.h"
#include "run/effects/ParticleAutoDisable.h"
#include "run/projectiles/Projectile.h"
#include "run/squad/CrowdManager.h"
#include "services/analytics/PlayerDataTracker.h"
#include "shell/audio/SoundManager.h"

namespace lf {
namespace {

// Keeps the division by the radius in LateUpdate away from zero.
constexpr float kMinRollRadius = 0.001f;  // metres
constexpr float kMinRoll = 0.0001f;       // metres moved before the visual turns
constexpr float kExplodeHeight = 0.5f;    // metres above the barrel's foot

}  // namespace

void Barrel::Awake() {
    RewardObstacle::Awake();
    // Kept so that SetData can undo the roll that a previous life added to the model.
    _visualBaseLocalRotation = Visual().LocalRotation();
}

void Barrel::OnEnable() {
    RewardObstacle::OnEnable();
    _destroyed = false;
    _animText = false;
    TakeLastPosition();
}

void Barrel::Start() { TakeLastPosition(); }

Transform& Barrel::Visual() { return barrelVisual ? *barrelVisual : TF(); }

void Barrel::SetData(const BarrelData& data, int32_t endlessWeaponIndex) {
    PlayerDataTracker::SetItemsTotal(PlayerDataTracker::ItemsTotal() + 1);
    TF().SetPosition(data.pos);
    TF().SetLocalEulerAngles(data.rot);
    TF().SetLocalScale(data.scale);
    // Listeners from the previous life are dropped here, so subscribe after SetData, not before.
    OnDestroyed.Clear();
    _destroyed = false;
    _currentHp = data.hp;
    _animText = false;
    PlaceSideColliders();
    Transform& visual = Visual();
    visual.Owner().SetActive(true);
    visual.SetLocalRotation(_visualBaseLocalRotation);
    ArmRewards(data.reward, endlessWeaponIndex);
    SetHpText(_currentHp, false);
    // Recorded after the move to data.pos, so that the jump from the old place does not count as
    // rolling.
    TakeLastPosition();
}

bool Barrel::OnHit(Projectile& projectile) {
    // Returning before Explode leaves the projectile unspent when the barrel is already gone.
    if (_destroyed) return false;
    Hit(projectile.FloatDamage(), &projectile);
    projectile.Explode();
    return true;
}

void Barrel::Hit(float dmg, Projectile*) {
    if (_destroyed) return;
    _currentHp = ApplyObstacleDamage(_currentHp, dmg);
    SetHpText(_currentHp, true);
    if (_currentHp <= 0) HandleDestroyed();
}

void Barrel::HandleDestroyed() {
    if (_destroyed) return;
    // Set before the signal and rewards, so that a further hit raised from them cannot pay out
    // twice.
    _destroyed = true;
    PlayerDataTracker::SetItemsCleared(PlayerDataTracker::ItemsCleared() + 1);
    if (DailyQuestRuntime* quests = DailyQuestRuntime::Running()) quests->Record(QuestObjective::DestroyTires, 1);
    CameraShaker::Instance().ShakeDefault();
    SoundManager::Instance().PlayOneShot(explodeSound, 1);
    // Listeners run while the barrel is still in place and its rewards are not yet handed over.
    OnDestroyed.Invoke(*this);
    if (auto* effect = PoolManager::Instance().Get<ParticleAutoDisable>(ObjectKey::TireExplode))
        effect->PlayAt(TF().Position() + Vec3(0, kExplodeHeight, 0), Quat(1, 0, 0, 0));
    HandOverRewards();
    // Comes last, since the steps above still use the barrel's position and rewards, and a
    // released object may be reused.
    if (PoolManager* pools = PoolManager::Current())
        pools->Release(PoolKey(), &Owner());
    else
        Owner().SetActive(false);
}

ObjectKey Barrel::PoolKey() const {
    const PoolItem* item = Get<PoolItem>();
    return item ? item->Key() : ObjectKey::Barrel;
}

// Barrel and barrier share this class, so the pool key is what tells them apart.
DefeatCause Barrel::ContactCause() const {
    return PoolKey() == ObjectKey::Barrier ? DefeatCause::Barrier : DefeatCause::Barrel;
}

void Barrel::TakeLastPosition() {
    _lastPos = TF().Position();
    _hasLastPos = true;
}

// After every update, so that the visual rolls by as far as the mover carried the barrel this frame.
void Barrel::LateUpdate() {
    if (_hasLastPos && rollRadius > kMinRollRadius) {
        const Vec3 now = TF().Position();
        Vec3 moved = now - _lastPos;
        // Height changes, such as a vertical shift of the track, then do not turn the model.
        if (ignoreYForRollDistance) moved.y = 0;
        const float distance = glm::length(moved);
        if (distance > kMinRoll) {
            // Arc length over radius gives radians: 0.1 metres at radius 0.5 is 0.2 radians, about
            // 11.5 degrees, negative unless inverted.
            const float degrees = distance / rollRadius * kRadiansToDegrees * (invertRollDirection ? 1.0f : -1.0f);
            Transform& visual = Visual();
            // Multiplying from the left turns about the world x axis, whatever roll the model
            // already has.
            visual.SetRotation(glm::angleAxis(glm::radians(degrees), Vec3(1, 0, 0)) * visual.Rotation());
        }
    }
    TakeLastPosition();
}

void Barrel::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Player")) {
        // The collider's parent, not the collider's own object, is what the squad removes.
        if (Transform* soldier = other.Tf().Parent()) CrowdManager::Instance().RemoveAgent(soldier, ContactCause());
        return;
    }
    if (!other.CompareTag("Projectile") || _destroyed) return;
    // A projectile already consumed deals no damage here.
    if (auto* projectile = other.Owner().Get<Projectile>(); projectile && !projectile->Consumed()) {
        Hit(projectile->FloatDamage(), projectile);
        projectile->Explode();
    }
}

}  // namespace lf
