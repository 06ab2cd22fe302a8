#pragma once
// The upgrades bought: a level per upgrade type, the squad's weapon with its damage step, and the revenue
// base of the current level with the revenue upgrades on top of it.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Signal.h"
#include "engine/data/BigInt.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/UpgradeType.h"

namespace lf {

class UpgradeData : public SaveRecord<UpgradeData> {
public:
    static constexpr int32_t DamageStepsPerWeapon = 5;
    static constexpr int32_t RevenueLevelsPerDoubling = 5;

    std::map<UpgradeType, int32_t> resouces;  // stored so spelt
    int32_t WeaponIndex = 0;
    std::string revenueBase = "1";  // decimal: 2 to the power (level - 1)
    int32_t weaponLevel = 0;        // damage step within the weapon, 1 to 5 once upgraded
    int32_t revenueLevel = 0;

    Signal<UpgradeType> OnUpgrade;
    Signal<> OnChangeWeapon;

    std::string Key() const override { return "UpgradeData"; }
    void Init() override {}

    int32_t Get(UpgradeType type, int32_t defaultValue = 0) const;
    // In endless mode FireRate and Damage stay as they are; otherwise stores max(0, total) and saves.
    void Set(UpgradeType type, int32_t total, int32_t defaultValue = 0);
    // Adds `total` levels, moving the damage step and the weapon along; see the rules in the source.
    void Add(UpgradeType type, int32_t total, int32_t defaultValue = 0);
    // Weapon and damage back to the start; only the revenue upgrades stay. Saves.
    void OnLevelWin();
    void IncWeaponIndex(int32_t n);
    // 2 to the power (level - 1), "1" below level 2; saves.
    void SetRevenueBase(int32_t level);

    BigInt GetRevenueBaseUpgrage() const;  // so spelt
    // The revenue base (0 when it does not parse) times GetRevenueBaseUpgrage.
    BigInt GetRevenueBaseTotal() const;
    int32_t GetRevenueModLevel() const;

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("resouces", self.resouces);
        field("WeaponIndex", self.WeaponIndex);
        field("revenueBase", self.revenueBase);
        field("weaponLevel", self.weaponLevel);
        field("revenueLevel", self.revenueLevel);
    }
};

}  // namespace lf
