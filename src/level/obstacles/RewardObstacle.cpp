/*
 * Gives obstacles their hit-point label, edge colliders, coin flag and carried weapon pickup.
 * ArmRewards sets the flag and takes a pickup from the pool, weapon changes in level mode retarget
 * it while it is carried, and HandOverRewards pays coins or sends the pickup off with FlyToSquad,
 * or does both in endless mode. Because a pooled pickup can be handed out again, its life token is
 * stored beside the reference and compared before the pickup is touched later. Subclasses learn
 * through OnPickupChanged when one is taken or let go.
 */
#include "level/obstacles/RewardObstacle.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/TweenSequence.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SaveHooks.h"
#include "foundation/save/SavePackage.h"
#include "foundation/utils/TransformExtension.h"
#include "level/obstacles/CoinSpawner.h"
#include "level/obstacles/ObstacleRules.h"
#include "level/records/RewardBonusData.h"
#include "run/match/GameController.h"
#include "run/player/PlayerManager.h"
#include "run/weapons/PlayerLoadoutController.h"
#include "run/weapons/WeaponBonus.h"
#include "run/weapons/WeaponRange.h"

namespace lf {
namespace {

// The saved weapon, or the first while start-up has not loaded the records.
int32_t SavedWeaponIndex() {
    const PlayerDataManager* data = PlayerDataManager::Current();
    const auto* package = data ? dynamic_cast<const SavePackage*>(data->saveData.get()) : nullptr;
    return package && package->upgradeData ? package->upgradeData->WeaponIndex : 0;
}

// Tells one run of the player's side from the next, so that a pickup in flight cannot reach a later run.
uint32_t CurrentRun() {
    const PlayerManager* player = PlayerManager::Current();
    const PlayerLoadoutController* loadout = player ? player->playerLoadout.Get() : nullptr;
    return loadout ? loadout->RunGeneration() : 0;
}

}  // namespace

WeaponBonus* RewardObstacle::CarriedPickup() const {
    WeaponBonus* pickup = _weaponBonus.Get();
    // The reference may still resolve after the pickup went back and was handed out again. A
    // different token then shows that it belongs to another holder, and the result is null.
    return pickup && pickup->LifeToken() == _pickupToken ? pickup : nullptr;
}

void RewardObstacle::OnEnable() {
    EventManager::SubscribeTo<lf::OnWeaponChange>(this, &RewardObstacle::OnWeaponChange);
}

void RewardObstacle::OnDisable() {
    EventManager::UnsubscribeFrom<lf::OnWeaponChange>(this, &RewardObstacle::OnWeaponChange);
    DropPickup();  // a pickup never rides a passed or pooled obstacle
}

void RewardObstacle::PlaceSideColliders() {
    const float x = TF().Position().x;
    if (CapsuleCollider* edge = right.Get()) edge->SetEnabled(x > kSideColliderX);
    if (CapsuleCollider* edge = left.Get()) edge->SetEnabled(x < -kSideColliderX);
}

int32_t RewardObstacle::EndlessIndexFor(const RewardBonusData& reward, int32_t endlessWeaponIndex) {
    return SaveHooks::IsEndlessMode() && reward.bonusWeapon ? ClampWeaponIndex(endlessWeaponIndex) : -1;
}

void RewardObstacle::ArmRewards(const RewardBonusData& reward, int32_t endlessWeaponIndex) {
    _endlessWeaponIndex = EndlessIndexFor(reward, endlessWeaponIndex);
    _coinBonus = reward.bonusCoin;
    if (SceneObject* marker = coinBonus.Get()) marker->SetActive(_coinBonus);
    // Done before the early return below, so an obstacle armed again without a weapon does not
    // keep its earlier pickup.
    DropPickup();
    if (!reward.bonusWeapon) return;
    if (SaveHooks::IsEndlessMode()) {
        TakePickup(_endlessWeaponIndex);
    } else if (const int32_t saved = SavedWeaponIndex(); saved <= WEAPON_INDEX_MAX - 1) {
        TakePickup(saved + 1);  // the last weapon is held already: nothing to pick up
    }
}

void RewardObstacle::TakePickup(int32_t weaponIndex) {
    Transform* top = topBonus.Get();
    WeaponBonus* pickup = top ? PoolManager::Instance().Get<WeaponBonus>(ObjectKey::WeaponBonus) : nullptr;
    if (!pickup) return;
    pickup->SetWeapon(weaponIndex);
    pickup->SetParent(top, false);
    pickup->Tf().SetLocalPosition(Vec3(0.0f));
    pickup->Tf().SetLocalScale(Vec3(1.0f));
    _weaponBonus = Ref<WeaponBonus>(pickup);
    _pickupToken = pickup->LifeToken();
    OnPickupChanged(true);
}

void RewardObstacle::DropPickup() {
    WeaponBonus* pickup = CarriedPickup();
    // A stale reference is forgotten too, but only a pickup that is still held gets detached,
    // released and reported to the subclass.
    _weaponBonus.Reset();
    if (!pickup) return;
    pickup->SetParent(nullptr, true);
    if (PoolManager* pools = PoolManager::Current())
        pools->Release(ObjectKey::WeaponBonus, &pickup->Owner());
    else
        pickup->Owner().SetActive(false);
    OnPickupChanged(false);
}

void RewardObstacle::OnWeaponChange(lf::OnWeaponChange& event) {
    WeaponBonus* pickup = CarriedPickup();
    if (!pickup || SaveHooks::IsEndlessMode()) return;
    // In level mode the pickup stays one weapon ahead of the one just equipped. Once the last
    // weapon is equipped there is no next one, so the pickup goes back. Endless pickups keep the
    // index they were armed with.
    const int32_t next = event.weaponIndex + 1;
    if (next <= WEAPON_INDEX_MAX)
        pickup->SetWeapon(next);
    else
        DropPickup();
}

void RewardObstacle::SetHpText(float hp, bool pulse) {
    TextMesh* label = hpText.Get();
    if (!label) return;
    label->SetText(ObstacleHpText(hp));
    // Arming takes this path: a pulse left from the previous use is stopped and the scale reset,
    // or the label could start out enlarged.
    if (!pulse) {
        _scaleMotion.Kill();
        _animText = false;
        label->Tf().SetLocalScale(Vec3(1.0f));
        return;
    }
    // Rapid hits change only the text while a pulse runs, which takes 2 * 0.05 = 0.1 seconds.
    // IsActive is asked as well, so that a flag left set by a pulse that never completed does not
    // block later ones.
    if (_animText && _scaleMotion.IsActive()) return;
    Transform& scaled = label->Tf();
    TweenSequence pulseMotion = TweenSequence::Create();
    pulseMotion.Append(Tween::LocalScale(scaled, kPulseScale, kPulseHalf))
        .Append(Tween::LocalScale(scaled, 1.0f, kPulseHalf));
    pulseMotion.SetLink(scaled).OnComplete([this] { _animText = false; });
    _scaleMotion = pulseMotion;
    _animText = true;
}

void RewardObstacle::HandOverRewards() {
    if (_coinBonus) {
        std::string text;
        const BigInt amount = GameController::Instance().OnCoinClaim(CoinType::TireTower, text);
        CoinSpawner::Instance().SpawnCoin(amount, TF().Position(), Vec3(1.0f), text);
        if (!SaveHooks::IsEndlessMode()) {
            DropPickup();  // level mode pays the coins alone; the pickup goes back instead of staying on top
            return;
        }
    }
    WeaponBonus* pickup = CarriedPickup();
    if (!pickup) return;
    // The obstacle lets go before the flight starts. Otherwise DropPickup, called from OnDisable
    // when the obstacle is switched off, would pull the flying pickup back into the pool.
    _weaponBonus.Reset();
    OnPickupChanged(false);
    pickup->SetParent(nullptr, true);
    // The coroutine is static and gets its state by value, because this obstacle may be disabled
    // or armed anew before the pickup lands. In level mode the index passed on is -1.
    FlyToSquad(Ref<WeaponBonus>(pickup), pickup->LifeToken(), _endlessWeaponIndex, SaveHooks::IsEndlessMode()).Forget();
}

Task<> RewardObstacle::FlyToSquad(Ref<WeaponBonus> pickup, uint32_t token, int32_t weaponIndex, bool startedInEndless) {
    const PlayerManager* player = PlayerManager::Current();
    Transform* squad = player ? player->player.Get() : nullptr;
    // Read before the wait, to be compared with the run that is current after it.
    const uint32_t run = CurrentRun();
    bool landed = false;
    if (squad) {
        TweenSequence jump = TransformExtension::Jump(&pickup->Tf(), squad->Position(), kPickupJumpPower, 1,
                                                      kPickupFlight, Ease::Linear);
        landed = co_await jump.Ended();
    }
    // Given back meanwhile (a new level tore the run down) or handed out again: not ours any more.
    WeaponBonus* flown = pickup.Get();
    if (!flown || flown->LifeToken() != token) co_return;
    if (PoolManager* pools = PoolManager::Current())
        pools->Release(ObjectKey::WeaponBonus, &flown->Owner());
    else
        flown->Owner().SetActive(false);
    // The pickup is already back in its pool here, whatever becomes of the bonus. The bonus lapses
    // if there was no squad, the jump did not finish, another run began, or endless mode was left
    // during the flight.
    if (!landed || CurrentRun() != run || (startedInEndless && !SaveHooks::IsEndlessMode())) co_return;
    PlayerManager::Instance().OnClaimWeaponBonus(weaponIndex);
}

}  // namespace lf
