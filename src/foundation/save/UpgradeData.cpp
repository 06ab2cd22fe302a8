/*
 * Applies the upgrade rules to levels kept by type. Add moves the revenue level, or the weapon and
 * its damage step, then has Set store the type's level and save, and raises OnUpgrade last.
 */
#include "foundation/save/UpgradeData.h"

#include <algorithm>

#include "foundation/save/SaveHooks.h"

namespace lf {

namespace {

bool IsRunUpgrade(UpgradeType type) { return type == UpgradeType::FireRate || type == UpgradeType::Damage; }

}  // namespace

int32_t UpgradeData::Get(UpgradeType type, int32_t defaultValue) const {
    const auto found = resouces.find(type);
    return found == resouces.end() ? defaultValue : found->second;
}

void UpgradeData::Set(UpgradeType type, int32_t total, int32_t defaultValue) {
    if (SaveHooks::IsEndlessMode() && IsRunUpgrade(type)) return;
    resouces.try_emplace(type, defaultValue);
    resouces[type] = std::max(0, total);
    Save();
}

// Each weapon has five damage steps: the sixth damage upgrade moves to the next weapon at step 1.
void UpgradeData::Add(UpgradeType type, int32_t total, int32_t defaultValue) {
    if (SaveHooks::IsEndlessMode() && IsRunUpgrade(type)) return;
    if (type == UpgradeType::Revenue) ++revenueLevel;
    if (type == UpgradeType::Damage) {
        const bool weaponDone = weaponLevel == DamageStepsPerWeapon;
        ++weaponLevel;
        if (weaponDone) {
            weaponLevel = 1;
            ++WeaponIndex;
            // Listeners see the new weapon here, while the Damage level is stored only by Set
            // below.
            OnChangeWeapon();
            Save();
        }
    }
    Set(type, Get(type, defaultValue) + total, defaultValue);
    OnUpgrade(type);
}

void UpgradeData::OnLevelWin() {
    WeaponIndex = 0;
    weaponLevel = 0;
    std::erase_if(resouces, [](const auto& entry) { return entry.first != UpgradeType::Revenue; });
    Save();
}

void UpgradeData::IncWeaponIndex(int32_t n) {
    WeaponIndex += n;
    OnChangeWeapon();
    Save();
}

void UpgradeData::SetRevenueBase(int32_t level) {
    // Level 4 gives 2 to the power 3, "8"; the test also keeps a negative exponent out of the
    // unsigned cast.
    revenueBase = level < 2 ? "1" : BigInt::Pow(BigInt(2), static_cast<unsigned long>(level - 1)).ToString();
    Save();
}

BigInt UpgradeData::GetRevenueBaseUpgrage() const {
    // Levels 1 to 5 give no doubling and 6 to 10 give one; level 11 gives (11 - 1) / 5 = 2, a
    // factor of 4.
    const int32_t doublings = revenueLevel <= 0 ? 0 : (revenueLevel - 1) / RevenueLevelsPerDoubling;
    return BigInt::Pow(BigInt(2), static_cast<unsigned long>(doublings));
}

BigInt UpgradeData::GetRevenueBaseTotal() const {
    return BigInt::TryParse(revenueBase).value_or(BigInt()) * GetRevenueBaseUpgrage();
}

// Levels 0 to 5 give modifiers 0 to 5; each later group of five runs 0 to 4 on a doubled base.
int32_t UpgradeData::GetRevenueModLevel() const {
    if (revenueLevel <= 5) return revenueLevel;
    // Level 6 gives 0 and level 10 gives 4; level 11 starts again at 0.
    return (revenueLevel - 6) % RevenueLevelsPerDoubling;
}

}  // namespace lf
