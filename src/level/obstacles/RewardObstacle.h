#pragma once
// What tire towers and barrels (barriers too) have in common: a hit-point label that pulses on every hit, the
// side colliders of the outer lanes, the coin marker and the weapon pickup they may carry on top, and the
// hand-over of both when they are destroyed.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Tween.h"
#include "foundation/singletons/BaseMono.h"

namespace lf {

class CapsuleCollider;
class TextMesh;
class WeaponBonus;
struct OnWeaponChange;
struct RewardBonusData;

class RewardObstacle : public BaseMono {
public:
    static constexpr float kPulseScale = 1.2f;
    static constexpr Seconds kPulseHalf{0.05};
    static constexpr float kPickupJumpPower = 3;
    static constexpr Seconds kPickupFlight{0.5};

    Ref<Transform> topBonus;     // carries the weapon pickup
    Ref<SceneObject> coinBonus;  // the coin marker
    Ref<TextMesh> hpText;
    Ref<CapsuleCollider> left, right;

    bool CoinBonus() const { return _coinBonus; }
    WeaponBonus* CarriedPickup() const;
    // -1 but for an endless-mode pickup.
    int32_t EndlessWeaponIndex() const { return _endlessWeaponIndex; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The side collider toward the track's edge, on an outer lane only.
    void PlaceSideColliders();
    // The endless index that a pickup of `reward` would show, -1 outside endless mode.
    static int32_t EndlessIndexFor(const RewardBonusData& reward, int32_t endlessWeaponIndex);
    // The coin marker and the pickup of `reward`, after any earlier pickup has gone back.
    void ArmRewards(const RewardBonusData& reward, int32_t endlessWeaponIndex);
    void SetHpText(float hp, bool pulse);
    // After destruction: the coins, then (in endless mode, or without coins) the pickup flies to the squad.
    void HandOverRewards();
    // The carried pickup goes back to its pool.
    void DropPickup();
    // A tire tower shows its glow while it carries a pickup.
    virtual void OnPickupChanged(bool /*carried*/) {}

    bool _animText = false;  // a pulse runs

private:
    void OnWeaponChange(OnWeaponChange& event);
    void TakePickup(int32_t weaponIndex);
    static Task<> FlyToSquad(Ref<WeaponBonus> pickup, uint32_t token, int32_t weaponIndex, bool startedInEndless);

    Ref<WeaponBonus> _weaponBonus;
    uint32_t _pickupToken = 0;  // the pickup's life token when this obstacle took it
    int32_t _endlessWeaponIndex = -1;
    bool _coinBonus = false;
    Tween _scaleMotion;
};

}  // namespace lf
