/*
 * Prices and labels are computed in BigInt, so growing values do not overflow, and each division
 * drops its fraction. Revenue takes its start price from the price table, the other types from the
 * two global prices.
 */
#include "screens/upgrades/UpgradeDefineSO.h"

#include <algorithm>

#include "foundation/config/Global.h"
#include "foundation/save/EnumNames.h"
#include "foundation/save/SavePackage.h"
#include "level/obstacles/CoinFormat.h"
#include "screens/upgrades/UpgradePriceSO.h"

namespace lf {

std::string UpgradeDefineSO::AssetKey(UpgradeType type) {
    return std::string(EnumName(type).value_or("None")) + AssetSuffix;
}

BigInt UpgradeDefineSO::GetPriceInLevel(int32_t level) const {
    if (type == UpgradeType::Revenue) {
        // From 50, levels 0, 1, 2 and 3 cost 50, 100, 200 and 400; a negative level costs the same
        // as level 0.
        const BigInt base = BigInt::Parse(upgradePriceSO ? upgradePriceSO->priceDefault.priceLevel1 : "50");
        return base * BigInt::Pow(BigInt(2), static_cast<unsigned long>(std::max(0, level)));
    }
    return RunUpgradePrice(BigInt::Parse(Global::PriceLevel1()), BigInt::Parse(Global::PriceLevel2()), level);
}

const std::string& UpgradeDefineSO::GetSpriteLevel(int32_t level) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    if (icons.empty()) return none;
    return icons[static_cast<size_t>(std::clamp<int32_t>(level, 0, static_cast<int32_t>(icons.size()) - 1))];
}

// With prices 10 and 20, level 2 costs 20 + 10 * 3 / 2 = 35 and level 3 costs 35 + 15 * 3 / 2 =
// 57, the half dropped.
BigInt RunUpgradePrice(const BigInt& price0, const BigInt& price1, int32_t level) {
    if (level <= 0) return price0;
    BigInt before = price0, current = price1;
    for (int32_t n = 2; n <= level; ++n) {
        BigInt next = current + (current - before) * BigInt(3) / BigInt(2);
        before = std::move(current);
        current = std::move(next);
    }
    return current;
}

std::string RevenueMultiplierText(const BigInt& t) {
    if (t < BigInt(1000)) return "x" + (t / BigInt(10)).ToString() + "." + (t % BigInt(10)).ToString();
    return "x" + Coin::FormatValue(t / BigInt(10));
}

// A base of 4 with mod level 5 gives 4 * 15 = 60, shown as "x6.0"; halved, it gives 30, "x3.0".
BigInt RevenueMultiplierTenths(bool halfBase) {
    const UpgradeData& upgrades = *SavePackage::Default().upgradeData;
    BigInt base = upgrades.GetRevenueBaseTotal();
    if (halfBase) base = base / BigInt(2);
    return base * BigInt(upgrades.GetRevenueModLevel() + 10);
}

}  // namespace lf
