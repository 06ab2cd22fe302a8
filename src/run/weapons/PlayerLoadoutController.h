#pragma once
// What the squad fires: the current weapon, the damage and fire-rate multipliers of the saved upgrades, the
// damage per second shown to the player, weapon pickups during a run and the weapon lock of endless mode. It
// also keeps the weapon holder of every soldier, so that a weapon switch reaches the whole squad.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "foundation/save/UpgradeType.h"
#include "run/weapons/WeaponDataConfig.h"
#include "run/weapons/WeaponRange.h"

namespace lf {

class ParticleSystem;
class PlayerLoadout;
class UpgradeData;
class UpgradeText;

class PlayerLoadoutController : public Component {
public:
    std::array<WeaponDataConfig, kWeaponCount> weaponDataConfigs{};
    Ref<UpgradeText> upgradeText;
    Ref<ParticleSystem> upFireRate, upRevenue;

    // Raised when the weapon or the fire-rate multiplier changes; the volley timing follows it.
    Signal<> OnFireRateChanged;

    // At every level start, before the squad is rebuilt: lock released, no soldiers, the saved weapon (weapon 0
    // in endless mode) and the multipliers of the saved upgrades.
    void Init();

    int32_t WeaponIndex() const { return _weaponIndex; }
    bool IsWeaponLocked() const { return _isWeaponLocked; }
    // Endless mode only; in level mode it does nothing.
    void SetWeaponLock(bool locked);

    float CurrentDamageMultiplier() const { return _currentDamageMul; }
    float CurrentFireRateMultiplier() const { return _currentFireRateMul; }
    const WeaponDataConfig& CurrentConfig() const { return weaponDataConfigs[static_cast<size_t>(_weaponIndex)]; }
    float CurrentFireRate() const;
    // The weapon's damage, plus the damage buff's share of one shot while the buff runs.
    float CurrentProjectileBaseDamage() const;
    // One shooter's damage per second, to one decimal; the squad's size does not enter it.
    float GetDPS() const;

    // A pickup was earned: the next weapon in level mode, the pickup's own in endless mode unless locked.
    void OnWeaponClaim(int32_t weaponIndex);
    // Switches every soldier to the weapon; with `effect` the new models play their hand-over effect.
    void SetWeapon(int32_t index, bool effect);
    void SetDamageAndFireRateMul();

    // The saved weapon moved on (a damage upgrade earned it): the squad takes it at once, and a pickup flies
    // in to show it. Ignored in endless mode.
    void OnWeaponChange();
    // The upgrade's effects on every soldier and the floating label, with extras at every fifth level.
    void OnUpgrade(UpgradeType type);
    // The pickup of an earned weapon appears behind the squad, waits, jumps in and hands the weapon over.
    Task<> ClaimWeapon(int32_t index);

    // The squad's soldiers register and leave; a new one takes the current weapon at once.
    void AddPlayerLoadout(PlayerLoadout& playerLoadout);
    void RemovePlayerLoadout(PlayerLoadout& playerLoadout);
    // Every soldier plays its joining effect.
    void OnAddPlayer();
    size_t LoadoutCount() const { return _playerLoadoutList.size(); }
    // Grows at every level start, so that a step begun in one run can tell that a later one has begun.
    uint32_t RunGeneration() const { return _runGeneration; }

private:
    void OnDestroy() override;

    void ListenToRecord(UpgradeData* record);
    void OnBuffChanged();
    void PlayUpgradeEffects(UpgradeType type);

    std::vector<Ref<PlayerLoadout>> _playerLoadoutList;
    UpgradeData* _upgradeData = nullptr;
    UpgradeData* _listenedRecord = nullptr;
    int32_t _weaponIndex = 0;
    float _currentDamageMul = 1;
    float _currentFireRateMul = 1;
    bool _isWeaponLocked = false;
    uint32_t _runGeneration = 0;
};

}  // namespace lf
