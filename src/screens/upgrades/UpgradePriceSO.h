#pragma once
// The upgrade prices of every game level: hand-set rows below `levelMax`, and from there on a price 1 grown by
// a cycle of steps from `basePrice`, with price 2 in the proportion of a hand-set row.
#include <cstdint>
#include <string>
#include <vector>

namespace lf {

class Json;

// Prices of upgrade levels 0 and 1 of fire rate and damage in one game level, as decimal texts.
struct UpgradePriceData {
    int32_t level = 0;
    std::string priceLevel1 = "50";
    std::string priceLevel2 = "75";
};

// One growth step: times `mul`, then divided by `div`, whole numbers.
struct CalValue {
    std::string mul = "1";
    std::string div = "1";
};

class UpgradePriceSO {
public:
    static constexpr const char* AssetKey = "UpgradePriceSO";
    // Computed levels take their price ratio from row (level - 29) mod 28: fixed, whatever `levelMax` is.
    static constexpr int32_t RatioLevelOffset = 29;
    static constexpr int32_t RatioRowCycle = 28;

    std::vector<UpgradePriceData> upgradePriceDatas;
    int32_t levelMax = 30;
    std::string basePrice = "1000";
    std::vector<CalValue> calValues;
    UpgradePriceData priceDefault;

    UpgradePriceData GetPriceData(int32_t level) const;

    // From {"levelMax", "basePrice", "rows": [{"level", "priceLevel1", "priceLevel2"}], "steps": [{"mul", "div"}],
    // "default": {...}}. Throws std::runtime_error for a table that breaks the rules the computation relies on:
    // fewer than 28 rows, `levelMax` below 29, no step, a zero divisor or a zero row price 1.
    static UpgradePriceSO FromJson(const Json& json);
};

}  // namespace lf
