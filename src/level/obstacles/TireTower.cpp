/*
 * Drives a tower whose remaining hit points decide how many tires stand. SetData splits the points
 * evenly over the tires; a hit lowers them, pulses the label and, when the count changes, hides
 * tires and restacks the rest. At zero HandleDestroyed hands over the rewards and gives the tower
 * back. Tires vanish from the front of the list, so the standing ones are indices _amountTireDes
 * to _amountTireInit - 1, while their heights are taken from slot 0 upward.
 */
#include "level/obstacles/TireTower.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolManager.h"
#include "level/obstacles/ObstacleRules.h"
#include "level/records/TireTowerData.h"
#include "meta/quests/DailyQuestRuntime.h"
#include "run/camera/CameraShaker.h"
#include "run/effects/ParticleAutoDisable.h"
#include "run/projectiles/Projectile.h"
#include "run/squad/CrowdManager.h"
#include "services/analytics/PlayerDataTracker.h"
#include "shell/audio/SoundManager.h"
#include "shell/haptics/Vibrator.h"

namespace lf {

void TireTower::SetData(const TireTowerData& data, int32_t endlessWeaponIndex) {
    PlayerDataTracker::SetItemsTotal(PlayerDataTracker::ItemsTotal() + 1);
    TF().SetPosition(data.pos);
    TF().SetLocalEulerAngles(data.rot);
    TF().SetLocalScale(data.scale);
    // The glow goes off before ArmRewards, which lights it through OnPickupChanged if a pickup is
    // taken. In the reverse order a new pickup would have no glow.
    if (SceneObject* glow = fxWeapon.Get()) glow->SetActive(false);
    PlaceSideColliders();

    OnDestroyed.Clear();
    _amountTireInit = ClampTireCount(data.amountTire, TemplateCapacity());
    _amountTireDes = 0;
    for (size_t i = 0; i < tires.size(); ++i) {
        Transform* tire = tires[i].Get();
        if (!tire) continue;
        const bool shown = static_cast<int32_t>(i) < _amountTireInit;
        tire->Owner().SetActive(shown);
        if (shown) tire->SetLocalPosition({0, tirePosY[i], 0});
    }
    ArmRewards(data.reward, endlessWeaponIndex);

    _destroyed = false;
    _currentHp = _maxHp = data.hp;
    // The clamped count is at least 1, so this never divides by zero: 100 points on 5 tires make
    // 20 each.
    _hpPerTire = data.hp / static_cast<float>(_amountTireInit);
    SetHpText(_currentHp, false);
    UpdateTireAndBonusPosition();
}

int32_t TireTower::TemplateCapacity() const {
    // A shown tire needs an object, a height and a label height, so the shortest list sets the
    // limit: 6, 5 and 6 entries allow 5 tires.
    return static_cast<int32_t>(std::min({tires.size(), tirePosY.size(), hpTextPosY.size()}));
}

bool TireTower::OnHit(Projectile& projectile) {
    // A destroyed tower takes no damage but still explodes the projectile and reports a hit.
    if (!_destroyed) Hit(projectile.FloatDamage());
    projectile.Explode();
    return true;
}

void TireTower::Hit(float dmg) {
    if (_destroyed) return;
    _currentHp = ApplyObstacleDamage(_currentHp, dmg);
    OnHpChange();
    if (_currentHp <= 0) HandleDestroyed();
}

void TireTower::OnHpChange() {
    SetHpText(_currentHp, true);
    const int32_t knocked = KnockedTires(_amountTireInit, _currentHp, _hpPerTire);
    // With 5 tires of 20 points, 45 left means 3 standing and 2 knocked off. A further hit down to
    // 42 gives 2 again, so only the label changes.
    if (knocked == _amountTireDes || knocked >= _amountTireInit) return;  // the last tire goes with the tower
    _amountTireDes = knocked;
    // One hit can knock off several tires, so the whole front range is hidden, not just the next
    // tire.
    for (int32_t i = 0; i < knocked && i < static_cast<int32_t>(tires.size()); ++i)
        if (Transform* tire = tires[static_cast<size_t>(i)].Get()) tire->Owner().SetActive(false);
    // With 2 of 5 tires gone the burst plays at slot 3, just above the new top in slot 2.
    PlayTireExplode(tirePosY[static_cast<size_t>(_amountTireInit - _amountTireDes)]);
    UpdateTireAndBonusPosition();
    CameraShaker::Instance().ShakeDefault();
    SoundManager::Instance().PlayOneShot(explodeSound, 1);
    Vibrator::Vibrate(VibrationPresetType::Medium);
}

// The tires left drop to the lowest slots; the label and the pickup ride on the top one.
void TireTower::UpdateTireAndBonusPosition() {
    const int32_t left = TiresLeft();
    for (int32_t i = _amountTireDes; i < _amountTireInit; ++i) {
        Transform* tire = tires[static_cast<size_t>(i)].Get();
        if (!tire) continue;
        Vec3 local = tire->LocalPosition();
        // After 2 tires are gone, tire 2 moves to slot 0, tire 3 to slot 1 and so on.
        local.y = tirePosY[static_cast<size_t>(i - _amountTireDes)];
        tire->SetLocalPosition(local);
    }
    if (left <= 0) return;
    if (TextMesh* label = hpText.Get())
        label->Tf().SetLocalPosition({0, hpTextPosY[static_cast<size_t>(left - 1)], kHpTextZ});
    if (Transform* top = topBonus.Get(); top && !tires.empty())
        top->SetLocalPosition({0, tirePosY[static_cast<size_t>(left - 1)] + kBonusAboveTop, 0});
}

void TireTower::HandleDestroyed() {
    _destroyed = true;
    PlayerDataTracker::SetItemsCleared(PlayerDataTracker::ItemsCleared() + 1);
    if (DailyQuestRuntime* quests = DailyQuestRuntime::Running()) quests->Record(QuestObjective::DestroyTires, 1);
    // Listeners run before the rewards are handed over, so CarriedPickup still answers for a
    // pickup on top.
    OnDestroyed.Invoke(*this);
    PlayTireExplode(tirePosY.empty() ? 0 : tirePosY[0]);
    CameraShaker::Instance().ShakeDefault();
    Vibrator::Vibrate(VibrationPresetType::TireDes);
    // This has to come before the tower is given back, since OnDisable drops a pickup that is
    // still carried and it would never fly to the squad.
    HandOverRewards();
    SoundManager::Instance().PlayOneShot(explodeSound, 1);
    if (PoolManager* pools = PoolManager::Current())
        pools->Release(ObjectKey::TireTower, &Owner());
    else
        Owner().SetActive(false);
}

void TireTower::PlayTireExplode(float height) {
    auto* effect = PoolManager::Instance().Get<ParticleAutoDisable>(ObjectKey::TireExplode);
    if (effect) effect->PlayAt(TF().Position() + Vec3(0, height, 0), Quat(1, 0, 0, 0));
}

void TireTower::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (Transform* soldier = other.Tf().Parent()) CrowdManager::Instance().RemoveAgent(soldier, DefeatCause::Tire);
}

void TireTower::OnPickupChanged(bool carried) {
    if (SceneObject* glow = fxWeapon.Get()) glow->SetActive(carried);
}

}  // namespace lf
