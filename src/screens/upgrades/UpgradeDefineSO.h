#pragma once
// What one upgrade looks like and costs by its level: its title, its icons and colours in the two button
// layouts, the level from which it is maxed, and the coin price of each upgrade level.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/BigInt.h"
#include "foundation/save/UpgradeType.h"

namespace lf {

class UpgradePriceSO;

class UpgradeDefineSO {
public:
    static constexpr const char* AssetSuffix = "_UpgradeDefine";

    UpgradeType type = UpgradeType::FireRate;
    std::string title;  // key in the main string table
    std::string description;
    // The first layout: a tint and an icon per level (emoji glyphs).
    Color bg, bgLevel, spriteLevel, bgButton;
    std::vector<std::string> icons;
    int32_t maxLevel = 50;
    const UpgradePriceSO* upgradePriceSO = nullptr;
    // The later layouts: version 2, and every other version.
    Color bg_v2, iconLevel_v2, bgLevel_v2, bgButton_v2;
    std::string icon_v2;
    Color bg_v3, iconLevel_v3, bgLevel_v3, bgButton_v3;
    std::string icon_v3;

    // "FireRate_UpgradeDefine" and so on.
    static std::string AssetKey(UpgradeType type);

    // Revenue doubles from the default row's price 1 per level; fire rate and damage grow from the current game
    // level's two prices, each step adding half again of the last rise.
    BigInt GetPriceInLevel(int32_t level) const;
    const std::string& GetSpriteLevel(int32_t level) const;
    const std::string& GetIconVersion(int version) const { return version == 2 ? icon_v2 : icon_v3; }
    Color GetBgVersion(int version) const { return version == 2 ? bg_v2 : bg_v3; }
    Color GetBgButton(int version) const { return version == 2 ? bgButton_v2 : bgButton_v3; }
    Color GetBgLevel(int version) const { return version == 2 ? bgLevel_v2 : bgLevel_v3; }
    Color GetIconLevel(int version) const { return version == 2 ? iconLevel_v2 : iconLevel_v3; }
};

// The growing price of fire rate and damage: p(0), p(1), then p(n) = p(n-1) + (p(n-1) - p(n-2)) * 3 / 2.
BigInt RunUpgradePrice(const BigInt& price0, const BigInt& price1, int32_t level);

// The revenue multiplier t / 10 with one decimal below 1000 ("x1.5"), else shortened ("x1.2K").
std::string RevenueMultiplierText(const BigInt& t);
// t = revenue base total x (revenue mod level + 10), from the saved upgrades; `halfBase` halves the base first.
BigInt RevenueMultiplierTenths(bool halfBase = false);

}  // namespace lf
