#pragma once
// A stack of tires on the track. Shooting it knocks the tires off one by one as its hit points fall;
// destroyed, it may pay coins and hand over the weapon pickup it carries on top. Soldiers that run into it
// are lost.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Signal.h"
#include "level/obstacles/RewardObstacle.h"
#include "run/projectiles/IProjectileHit.h"

namespace lf {

struct TireTowerData;

class TireTower : public RewardObstacle, public IProjectileHit {
public:
    static constexpr float kHpTextZ = -1.63f;      // metres in front of the stack
    static constexpr float kBonusAboveTop = 1.7f;  // metres above the top tire

    Signal<TireTower&> OnDestroyed;
    std::vector<Ref<Transform>> tires;  // bottom first
    std::vector<float> tirePosY;        // local height of each tire slot
    std::vector<float> hpTextPosY;      // label height for each count of tires left, index = count - 1
    AudioClipPtr explodeSound;
    Ref<SceneObject> fxWeapon;  // shown while a pickup is carried

    // Arms the tower taken from its pool. `endlessWeaponIndex` is the pickup's weapon in endless mode.
    void SetData(const TireTowerData& data, int32_t endlessWeaponIndex);

    bool OnHit(Projectile& projectile) override;
    void Hit(float dmg);

    float CurrentHp() const { return _currentHp; }
    float MaxHp() const { return _maxHp; }
    int32_t TiresLeft() const { return _amountTireInit - _amountTireDes; }
    bool IsDestroyed() const { return _destroyed; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnPickupChanged(bool carried) override;

    // How many tires the template can show and lay out.
    int32_t TemplateCapacity() const;
    void UpdateTireAndBonusPosition();
    void OnHpChange();
    void HandleDestroyed();
    void PlayTireExplode(float height);

    float _hpPerTire = 0;
    float _currentHp = 0;
    float _maxHp = 0;
    int32_t _amountTireInit = 1;
    int32_t _amountTireDes = 0;
    bool _destroyed = false;
};

}  // namespace lf
