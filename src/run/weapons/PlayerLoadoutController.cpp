#include "run/weapons/PlayerLoadoutController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SaveHooks.h"
#include "foundation/save/SavePackage.h"
#include "foundation/save/UpgradeData.h"
#include "run/projectiles/ProjectileExplodeManager.h"
#include "run/weapons/PlayerLoadout.h"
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
    const int32_t level = SaveHooks::IsEndlessMode() ? 1 : (upgrades ? upgrades->Get(type, 0) : 0);
    return 1.0f + static_cast<float>(level * Global::UpgradePercent()) / 100.0f;
}

bool Differs(float a, float b) { return std::fabs(a - b) > 1e-6f * std::max(1.0f, std::fabs(b)); }

}  // namespace

void PlayerLoadoutController::Init() {
    ++_runGeneration;
    _isWeaponLocked = false;
    _playerLoadoutList.clear();
    _upgradeData = SavedUpgrades();
    const int32_t saved = _upgradeData ? _upgradeData->WeaponIndex : 0;
    SetWeapon(SaveHooks::IsEndlessMode() ? 0 : saved, false);
    SetDamageAndFireRateMul();
}

void PlayerLoadoutController::SetWeaponLock(bool locked) {
    if (SaveHooks::IsEndlessMode()) _isWeaponLocked = locked;
}

float PlayerLoadoutController::CurrentFireRate() const { return CurrentConfig().fireRate * _currentFireRateMul; }

float PlayerLoadoutController::CurrentProjectileBaseDamage() const { return CurrentConfig().projectileDamage; }

float PlayerLoadoutController::GetDPS() const {
    const float dps = CurrentProjectileBaseDamage() * _currentDamageMul * CurrentFireRate();
    return static_cast<float>(RoundToInt(dps * 10.0f)) / 10.0f;
}

void PlayerLoadoutController::OnWeaponClaim(int32_t weaponIndex) {
    int32_t next = _weaponIndex + 1;
    if (SaveHooks::IsEndlessMode()) {
        if (weaponIndex < 0 || _isWeaponLocked) return;
        next = std::min(weaponIndex, WEAPON_INDEX_MAX);
        if (next == _weaponIndex) return;
    }
    SetWeapon(next, true);
    EventManager::Raise(OnWeaponChange{_weaponIndex});
    EventManager::Raise(OnUpdateInfoText{true});
}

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
