#pragma once
// A rolling barrel on the track, and the barrier, which is a barrel from the barrier pool in another shape.
// Shooting it takes its hit points; destroyed, it may pay coins and hand over the weapon pickup it carries.
// Soldiers that run into it are lost.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Signal.h"
#include "foundation/events/DefeatCause.h"
#include "foundation/pools/ObjectKey.h"
#include "level/obstacles/RewardObstacle.h"
#include "run/projectiles/IProjectileHit.h"

namespace lf {

struct BarrelData;

class Barrel : public RewardObstacle, public IProjectileHit {
public:
    static constexpr float kRadiansToDegrees = 57.29578f;

    Signal<Barrel&> OnDestroyed;
    Ref<Transform> barrelVisual;  // the rolling model; the barrel itself when not set
    float rollRadius = 0.5f;      // metres
    bool invertRollDirection = false;
    bool ignoreYForRollDistance = true;
    AudioClipPtr explodeSound;

    // Arms the barrel (or barrier) taken from its pool; `endlessWeaponIndex` is the pickup's weapon in
    // endless mode.
    void SetData(const BarrelData& data, int32_t endlessWeaponIndex);

    bool OnHit(Projectile& projectile) override;
    virtual void Hit(float dmg, Projectile* projectile);

    float CurrentHp() const { return _currentHp; }
    bool IsDestroyed() const { return _destroyed; }
    // The pool it returns to: its own, or the barrels' when it has none.
    ObjectKey PoolKey() const;
    // Barriers and barrels tell the run apart when a soldier is lost to them.
    DefeatCause ContactCause() const;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Transform& Visual();
    void TakeLastPosition();
    void HandleDestroyed();

    float _currentHp = 0;
    bool _destroyed = false;
    Vec3 _lastPos{0.0f};
    bool _hasLastPos = false;
    Quat _visualBaseLocalRotation{1, 0, 0, 0};
};

}  // namespace lf
