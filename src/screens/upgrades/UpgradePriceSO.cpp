/*
 * A price table is read from JSON and checked, then answers with the two prices of a level. Levels
 * below levelMax come from the rows, while later ones grow from the base price by a repeating
 * cycle of fractions. Prices are held as decimal strings and parsed to BigInt for each
 * calculation. GetPriceData checks neither its row index nor its divisors and relies on FromJson
 * having done so.
 */
#include "screens/upgrades/UpgradePriceSO.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/data/BigInt.h"
#include "engine/data/Json.h"

namespace lf {
namespace {

// A price may be written as a number or as a string; a missing key throws and ends the load.
std::string Text(const Json& object, std::string_view key) {
    const Json* value = object.Find(key);
    if (!value) throw std::runtime_error("the upgrade price table lacks \"" + std::string(key) + "\"");
    if (value->IsNumber()) return value->NumberText();
    return value->AsString();
}

UpgradePriceData Row(const Json& json) {
    UpgradePriceData row;
    if (const Json* level = json.Find("level")) row.level = level->AsInt32();
    row.priceLevel1 = BigInt::Parse(Text(json, "priceLevel1")).ToString();
    row.priceLevel2 = BigInt::Parse(Text(json, "priceLevel2")).ToString();
    return row;
}

}  // namespace

// Below levelMax the first row with the level wins, and a gap in the rows gives the default
// prices.
UpgradePriceData UpgradePriceSO::GetPriceData(int32_t level) const {
    if (level < levelMax) {
        for (const UpgradePriceData& row : upgradePriceDatas)
            if (row.level == level) return row;
        return priceDefault;
    }
    // At levelMax itself no step runs and the price is basePrice. With base 100 and steps 3/2 and
    // 4/3, the next three levels cost 150, 200 and 300, the first step being used again for the
    // third.
    BigInt value = BigInt::Parse(basePrice);
    size_t step = 0;
    for (int64_t k = 0; k < static_cast<int64_t>(level) - levelMax; ++k) {
        const CalValue& growth = calValues[step];
        const BigInt mul = BigInt::Parse(growth.mul), div = BigInt::Parse(growth.div);
        // Multiplying first keeps precision; the fraction is dropped at each step, so the steps
        // cannot be merged into one without changing prices.
        value = value * mul / div;
        Log::Info("{} {} {}", value.ToString(), mul.ToString(), div.ToString());
        step = step + 1 == calValues.size() ? 0 : step + 1;
    }
    UpgradePriceData result;
    result.level = 0;
    result.priceLevel1 = value.ToString();
    // The second price keeps the proportion of a table row, and the rows are reused in a cycle.
    // The index cannot be negative, as level is at least levelMax, which FromJson holds at
    // RatioLevelOffset or more. A value of 300 with a row of 100 and 250 gives 750.
    const UpgradePriceData& ratio = upgradePriceDatas[static_cast<size_t>((level - RatioLevelOffset) % RatioRowCycle)];
    result.priceLevel2 = (value * BigInt::Parse(ratio.priceLevel2) / BigInt::Parse(ratio.priceLevel1)).ToString();
    return result;
}

UpgradePriceSO UpgradePriceSO::FromJson(const Json& json) {
    UpgradePriceSO table;
    table.levelMax = json.Find("levelMax") ? json.Find("levelMax")->AsInt32() : table.levelMax;
    table.basePrice = BigInt::Parse(Text(json, "basePrice")).ToString();
    if (const Json* rows = json.Find("rows"))
        for (const Json& row : rows->AsArray()) table.upgradePriceDatas.push_back(Row(row));
    if (const Json* steps = json.Find("steps"))
        for (const Json& step : steps->AsArray())
            table.calValues.push_back(
                {BigInt::Parse(Text(step, "mul")).ToString(), BigInt::Parse(Text(step, "div")).ToString()});
    if (const Json* fallback = json.Find("default")) table.priceDefault = Row(*fallback);
    // These checks are what GetPriceData depends on: enough rows for the ratio cycle, a first
    // growth step to index, and no zero divisor. The default row may cost 0, since it is never
    // divided by.
    if (table.levelMax < RatioLevelOffset || table.upgradePriceDatas.size() < static_cast<size_t>(RatioRowCycle))
        throw std::runtime_error("the upgrade price table needs levelMax >= 29 and at least 28 rows");
    if (table.calValues.empty()) throw std::runtime_error("the upgrade price table has no growth step");
    for (const CalValue& step : table.calValues)
        if (BigInt::Parse(step.div).Sign() == 0) throw std::runtime_error("an upgrade price step divides by 0");
    for (const UpgradePriceData& row : table.upgradePriceDatas)
        if (BigInt::Parse(row.priceLevel1).Sign() == 0) throw std::runtime_error("an upgrade price row costs 0");
    return table;
}

}  // namespace lf
