/*
 * Keeps the squad's weapon index and its two upgrade multipliers, and passes changes on to the
 * soldiers' holders, the volley timing and the damage figures. Init must run at each level start,
 * as it fetches the saved record and connects to its signals. After that, upgrades and buffs
 * arrive as signals and lead to SetDamageAndFireRateMul, while weapon changes lead to SetWeapon,
 * directly from OnWeaponClaim or after the pickup's flight in ClaimWeapon. _runGeneration ties
 * that delayed step to the run that began it.
 */
#include "run/weapons/PlayerLoadoutController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TweenSequence.h"
#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/save/EnumNames.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SaveHooks.h"
#include "foundation/save/SavePackage.h"
#include "foundation/save/UpgradeData.h"
#include "foundation/utils/TransformExtension.h"
#include "meta/buffs/BuffManager.h"
#include "meta/quests/DailyQuestManager.h"
#include "run/player/PlayerManager.h"
#include "run/projectiles/ProjectileExplodeManager.h"
#include "run/weapons/PlayerLoadout.h"
#include "run/weapons/UpgradeText.h"
#include "run/weapons/WeaponBonus.h"
#include "shell/audio/SoundData.h"
#include "shell/audio/SoundManager.h"

namespace lf {
namespace {

// The saved upgrades, or none while start-up has not loaded the records.
UpgradeData* SavedUpgrades() {
    PlayerDataManager* data = PlayerDataManager::Current();
    auto* package = data ? dynamic_cast<SavePackage*>(data->saveData.get()) : nullptr;
    return package ? package->upgradeData.get() : nullptr;
}

// Endless runs play with every upgrade at level 1.
float UpgradeMultiplier(const UpgradeData* upgrades, UpgradeType type) {
    // With a percentage of 10, level 3 gives 1 + 30 / 100 = 1.3; without a record the level is 0
    // and the multiplier 1.
    const int32_t level = SaveHooks::IsEndlessMode() ? 1 : (upgrades ? upgrades->Get(type, 0) : 0);
    return 1.0f + static_cast<float>(level * Global::UpgradePercent()) / 100.0f;
}

// The tolerance grows with b once b is above 1, so float rounding alone does not count as a
// change: at b = 2 the gap must exceed 0.000002.
bool Differs(float a, float b) { return std::fabs(a - b) > 1e-6f * std::max(1.0f, std::fabs(b)); }

// The earned weapon's pickup appears above and behind the squad, small, and jumps into it.
constexpr Vec3 kClaimStart{0, 3.5f, -4};
constexpr float kClaimScale = 0.3f;
constexpr auto kClaimWait = std::chrono::milliseconds(800);
constexpr float kClaimJumpPower = 2.5f;
constexpr Seconds kClaimFlight{0.4};
constexpr float kClaimAboveSquad = 0.5f;  // metres
constexpr int32_t kMilestoneEvery = 5;

bool HasDamageBuff() {
    const BuffManager* buffs = BuffManager::Current();
    return buffs && buffs->HasDamageBuff();
}

void ReleasePickup(WeaponBonus& pickup) {
    if (PoolManager* pools = PoolManager::Current())
        pools->Release(ObjectKey::WeaponBonus, &pickup.Owner());
    else
        pickup.Owner().SetActive(false);
}

}  // namespace

void PlayerLoadoutController::Init() {
    // Goes up first, so that a ClaimWeapon still waiting from the last run finds itself outdated
    // and hands nothing over.
    ++_runGeneration;
    _isWeaponLocked = false;
    _playerLoadoutList.clear();
    _upgradeData = SavedUpgrades();
    const int32_t saved = _upgradeData ? _upgradeData->WeaponIndex : 0;
    SetWeapon(SaveHooks::IsEndlessMode() ? 0 : saved, false);
    SetDamageAndFireRateMul();
    ListenToRecord(_upgradeData);
    BuffManager& buffs = BuffManager::Instance();
    // Init runs again for each level; disconnecting first keeps a single connection, so one buff
    // change is not handled twice.
    buffs.Changed.Disconnect(this, &PlayerLoadoutController::OnBuffChanged);
    buffs.Changed.Connect(this, &PlayerLoadoutController::OnBuffChanged);
}

// Moves the two signal handlers from the old record to the new one. Passing the same record again
// leaves one connection each, and null only detaches. The record is not owned here.
void PlayerLoadoutController::ListenToRecord(UpgradeData* record) {
    if (_listenedRecord) {
        _listenedRecord->OnChangeWeapon.Disconnect(this, &PlayerLoadoutController::OnWeaponChange);
        _listenedRecord->OnUpgrade.Disconnect(this, &PlayerLoadoutController::OnUpgrade);
    }
    _listenedRecord = record;
    if (!record) return;
    record->OnChangeWeapon.Connect(this, &PlayerLoadoutController::OnWeaponChange);
    record->OnUpgrade.Connect(this, &PlayerLoadoutController::OnUpgrade);
}

void PlayerLoadoutController::OnDestroy() {
    ListenToRecord(nullptr);
    if (BuffManager* buffs = BuffManager::Current())
        buffs->Changed.Disconnect(this, &PlayerLoadoutController::OnBuffChanged);
}

// The multipliers do not depend on the buff. The call matters for the OnUpdateInfoText it raises,
// since GetDPS reads the buff afresh.
void PlayerLoadoutController::OnBuffChanged() { SetDamageAndFireRateMul(); }

void PlayerLoadoutController::SetWeaponLock(bool locked) {
    if (SaveHooks::IsEndlessMode()) _isWeaponLocked = locked;
}

float PlayerLoadoutController::CurrentFireRate() const { return CurrentConfig().fireRate * _currentFireRateMul; }

float PlayerLoadoutController::CurrentProjectileBaseDamage() const {
    float damage = CurrentConfig().projectileDamage;
    // The buff is a fixed gain in damage per second, so it is divided by what GetDPS multiplies by
    // later: with multiplier 1.5 and 10 volleys a second a shot gains BonusDps / 15, and
    // multiplying by 15 gives BonusDps back. The floor of 0.01 keeps a fire rate of zero from
    // dividing by zero.
    if (HasDamageBuff()) damage += BuffManager::BonusDps / (_currentDamageMul * std::max(CurrentFireRate(), 0.01f));
    return damage;
}

float PlayerLoadoutController::GetDPS() const {
    const float dps = CurrentProjectileBaseDamage() * _currentDamageMul * CurrentFireRate();
    return static_cast<float>(RoundToInt(dps * 10.0f)) / 10.0f;
}

void PlayerLoadoutController::OnWeaponClaim(int32_t weaponIndex) {
    // Level mode ignores weaponIndex and steps up by one; at the top index SetWeapon clamps back
    // to the same weapon and the events are still raised.
    int32_t next = _weaponIndex + 1;
    if (SaveHooks::IsEndlessMode()) {
        if (weaponIndex < 0 || _isWeaponLocked) return;
        next = std::min(weaponIndex, WEAPON_INDEX_MAX);
        if (next == _weaponIndex) return;
    }
    SetWeapon(next, true);
    // The lf:: is needed because the member function OnWeaponChange hides the event type of the
    // same name.
    EventManager::Raise(lf::OnWeaponChange{_weaponIndex});
    EventManager::Raise(OnUpdateInfoText{true});
}

void PlayerLoadoutController::OnWeaponChange() {
    if (SaveHooks::IsEndlessMode() || !_upgradeData) return;
    const int32_t saved = ClampWeaponIndex(_upgradeData->WeaponIndex);
    if (saved == _weaponIndex) return;
    if (saved > _weaponIndex && DailyQuestManager::HasInstance())
        DailyQuestManager::Instance().Report(QuestObjective::UpgradeWeapon, static_cast<float>(saved - _weaponIndex));
    // Set before the flight, so damage, fire rate and soldiers who join meanwhile use the new
    // weapon already; the others change models when ClaimWeapon ends. It also makes a repeated
    // signal for the same index return early.
    _weaponIndex = saved;
    ClaimWeapon(saved).Forget();
    EventManager::Raise(OnUpdateInfoText{true});
}

Task<> PlayerLoadoutController::ClaimWeapon(int32_t index) {
    const uint32_t run = _runGeneration;
    Ref<WeaponBonus> pickup(PoolManager::Instance().Get<WeaponBonus>(ObjectKey::WeaponBonus));
    const uint32_t token = pickup ? pickup->LifeToken() : 0;
    if (pickup) {
        pickup->SetWeapon(index);
        pickup->Tf().SetPosition(kClaimStart);
        pickup->Tf().SetLocalScale(Vec3(kClaimScale));
    }
    // Ours while the level that earned it goes on and the pool has not taken the pickup back.
    auto stillOurs = [&] { return IsAlive() && run == _runGeneration; };
    auto pickupOurs = [&] { return pickup && pickup->LifeToken() == token; };

    co_await Delay(kClaimWait, Clock::Scaled);
    if (stillOurs() && pickupOurs()) {
        const PlayerManager* player = PlayerManager::Current();
        const Transform* squad = player && player->player ? player->player.Get() : &Tf();
        TweenSequence jump = TransformExtension::Jump(&pickup->Tf(), squad->Position() + Vec3(0, kClaimAboveSquad, 0),
                                                      kClaimJumpPower, 1, kClaimFlight, Ease::Linear);
        co_await jump.Ended();
    }
    // Given back before the run check, so a pickup whose level has ended is released too. One that
    // the pool already took back is left alone, since it may be in use elsewhere.
    if (pickupOurs()) ReleasePickup(*pickup);
    if (!stillOurs()) co_return;
    SetWeapon(index, true);
    EventManager::Raise(lf::OnWeaponChange{_weaponIndex});
}

void PlayerLoadoutController::OnUpgrade(UpgradeType type) {
    Log::Info("ON UPGRADE: {}", EnumName(type).value_or("Unknown"));
    SetDamageAndFireRateMul();
    PlayUpgradeEffects(type);
    const int32_t level = _upgradeData ? _upgradeData->Get(type, 0) : 0;
    // The milestones are levels 6, 11, 16 and so on: 6 % 5 is 1, while level 1 itself is ruled out
    // by the first test.
    const bool milestone = level > 1 && level % kMilestoneEvery == 1;
    if (UpgradeText* label = upgradeText.Get()) label->OnUpgrade(type, milestone);
    if (!milestone) return;
    ParticleSystem* squadEffect = type == UpgradeType::Revenue    ? upRevenue.Get()
                                  : type == UpgradeType::FireRate ? upFireRate.Get()
                                                                  : nullptr;
    if (squadEffect) squadEffect->Play();
}

void PlayerLoadoutController::PlayUpgradeEffects(UpgradeType type) {
    for (const Ref<PlayerLoadout>& loadout : _playerLoadoutList)
        if (PlayerLoadout* soldier = loadout.Get()) soldier->PlayUpgrade(type);
}

// Raises no EventManager event; the callers that need one do so afterwards. OnFireRateChanged
// fires even when the multiplier is unchanged, because each weapon's config has its own base fire
// rate.
void PlayerLoadoutController::SetWeapon(int32_t index, bool effect) {
    _weaponIndex = ClampWeaponIndex(index);
    if (ProjectileExplodeManager* bursts = ProjectileExplodeManager::Current()) bursts->SetWeaponIndex(_weaponIndex);
    for (const Ref<PlayerLoadout>& loadout : _playerLoadoutList)
        if (PlayerLoadout* soldier = loadout.Get()) soldier->SetWeapon(_weaponIndex, effect);
    Log::Info("++++++++++++++++++++++++ Setweapon");
    SoundManager& sound = SoundManager::Instance();
    if (const SoundData* data = sound.Data()) sound.PlayOneShot(data->changeWeaponSound, 1);
    OnFireRateChanged.Invoke();
}

void PlayerLoadoutController::SetDamageAndFireRateMul() {
    _currentDamageMul = UpgradeMultiplier(_upgradeData, UpgradeType::Damage);
    const float fireRateMul = UpgradeMultiplier(_upgradeData, UpgradeType::FireRate);
    // Signals only a real change, so a damage upgrade or a buff does not disturb the volley
    // timing. The info text event goes out either way.
    if (Differs(fireRateMul, _currentFireRateMul)) {
        _currentFireRateMul = fireRateMul;
        OnFireRateChanged.Invoke();
    }
    EventManager::Raise(OnUpdateInfoText{true});
}

void PlayerLoadoutController::AddPlayerLoadout(PlayerLoadout& playerLoadout) {
    _playerLoadoutList.emplace_back(playerLoadout);
    playerLoadout.SetWeapon(_weaponIndex, false);
}

void PlayerLoadoutController::RemovePlayerLoadout(PlayerLoadout& playerLoadout) {
    auto it = std::find(_playerLoadoutList.begin(), _playerLoadoutList.end(), &playerLoadout);
    if (it != _playerLoadoutList.end()) _playerLoadoutList.erase(it);
}

void PlayerLoadoutController::OnAddPlayer() {
    for (const Ref<PlayerLoadout>& loadout : _playerLoadoutList)
        if (PlayerLoadout* soldier = loadout.Get()) soldier->PlayAddPlayer();
}

}  // namespace lf
