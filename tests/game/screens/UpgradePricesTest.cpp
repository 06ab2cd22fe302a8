// The price rules of the upgrades: the per-level price table, the growth of fire rate and damage, the doubling
// of revenue and the revenue multiplier's text.
#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "engine/data/BigInt.h"
#include "engine/data/Json.h"
#include "screens/upgrades/UpgradeDefineSO.h"
#include "screens/upgrades/UpgradePriceSO.h"

namespace lf {
namespace {

// levelMax 30, 28 rows for levels 1 .. 28 whose price 2 is 1.5 times price 1, except row 1 (level 2) at twice.
UpgradePriceSO Table() {
    UpgradePriceSO table;
    table.levelMax = 30;
    table.basePrice = "1000";
    for (int level = 1; level <= 28; ++level) {
        const int p1 = 100 * level;
        table.upgradePriceDatas.push_back(
            {level, std::to_string(p1), std::to_string(level == 2 ? 2 * p1 : p1 * 3 / 2)});
    }
    table.calValues = {{"3", "2"}, {"1", "2"}};
    table.priceDefault = {0, "7", "9"};
    return table;
}

TEST(UpgradePrices, LooksUpRowsBelowTheComputedLevelsAndGrowsPricesFromThere) {
    const UpgradePriceSO table = Table();
    struct Case {
        int level;
        const char* price1;
        const char* price2;
    };
    const Case cases[] = {
        {5, "500", "750"},     // a hand-set row
        {29, "7", "9"},        // below levelMax without a row: the default row
        {30, "1000", "2000"},  // levelMax: the base price, with row (30 - 29) mod 28 = 1, twice
        {31, "1500", "2250"},  // one step x3/2, row 2
        {32, "750", "1125"},   // then /2
        {33, "1125", "1687"},  // the steps wrap: x3/2 again; 1125 x 1.5 truncated
    };
    for (const Case& c : cases) {
        const UpgradePriceData prices = table.GetPriceData(c.level);
        EXPECT_EQ(prices.priceLevel1, c.price1) << c.level;
        EXPECT_EQ(prices.priceLevel2, c.price2) << c.level;
    }
    // Row (57 - 29) mod 28 = 0 again: the rows repeat every 28 levels.
    const UpgradePriceData wrapped = table.GetPriceData(57);
    EXPECT_EQ(BigInt::Parse(wrapped.priceLevel2), BigInt::Parse(wrapped.priceLevel1) * BigInt(3) / BigInt(2));
}

TEST(UpgradePrices, RefusesATableTheComputationCannotUse) {
    UpgradePriceSO table = Table();
    const auto refused = [](const UpgradePriceSO& broken) {
        Json json = Json::MakeObject({{"levelMax", broken.levelMax}, {"basePrice", broken.basePrice}});
        Json rows = Json::MakeArray();
        for (const UpgradePriceData& row : broken.upgradePriceDatas)
            rows.Push(Json::MakeObject(
                {{"level", row.level}, {"priceLevel1", row.priceLevel1}, {"priceLevel2", row.priceLevel2}}));
        Json steps = Json::MakeArray();
        for (const CalValue& step : broken.calValues)
            steps.Push(Json::MakeObject({{"mul", step.mul}, {"div", step.div}}));
        json.AsObject().emplace_back("rows", std::move(rows));
        json.AsObject().emplace_back("steps", std::move(steps));
        try {
            UpgradePriceSO::FromJson(json);
        } catch (const std::runtime_error&) {
            return true;
        }
        return false;
    };
    EXPECT_FALSE(refused(table));
    UpgradePriceSO zeroDivisor = table;
    zeroDivisor.calValues[1].div = "0";
    EXPECT_TRUE(refused(zeroDivisor));
    UpgradePriceSO fewRows = table;
    fewRows.upgradePriceDatas.resize(27);
    EXPECT_TRUE(refused(fewRows));
    UpgradePriceSO noSteps = table;
    noSteps.calValues.clear();
    EXPECT_TRUE(refused(noSteps));
}

TEST(UpgradePrices, FireRateAndDamageAddHalfAgainOfTheLastRise) {
    const std::pair<int, const char*> cases[] = {{0, "50"},  {1, "75"},  {2, "112"}, {3, "167"},
                                                 {4, "249"}, {5, "372"}, {6, "556"}, {7, "832"}};
    for (auto [level, price] : cases) EXPECT_EQ(RunUpgradePrice(BigInt(50), BigInt(75), level).ToString(), price);
}

TEST(UpgradePrices, RevenueDoublesFromTheDefaultRowAndIconsClampToTheList) {
    const UpgradePriceSO table = Table();
    UpgradeDefineSO revenue;
    revenue.type = UpgradeType::Revenue;
    revenue.upgradePriceSO = &table;
    EXPECT_EQ(revenue.GetPriceInLevel(0).ToString(), "7");
    EXPECT_EQ(revenue.GetPriceInLevel(3).ToString(), "56");
    revenue.icons = {"a", "b", "c"};
    EXPECT_EQ(revenue.GetSpriteLevel(-4), "a");
    EXPECT_EQ(revenue.GetSpriteLevel(1), "b");
    EXPECT_EQ(revenue.GetSpriteLevel(99), "c");
}

TEST(UpgradePrices, RevenueMultiplierShowsTenthsBelowAThousand) {
    const std::pair<int, const char*> cases[] = {
        {10, "x1.0"}, {15, "x1.5"}, {999, "x99.9"}, {1000, "x100"}, {12345, "x1.2K"}};
    for (auto [t, text] : cases) EXPECT_EQ(RevenueMultiplierText(BigInt(t)), text) << t;
}

// Levels past the thirtieth play the list again on a revenue base 2^30 times larger each time round, so the
// shipped steps must give each replayed level its first-round prices times that factor.
TEST(ShippedUpgradePrices, ReplayedLevelsCostTheirFirstRoundTimesTheRevenueBaseAndNeverFall) {
    const std::optional<std::string> text = Assets::ReadText("config/UpgradePriceSO.json");
    ASSERT_TRUE(text);
    const UpgradePriceSO table = UpgradePriceSO::FromJson(Json::Parse(*text));
    const auto price = [&](int level) { return BigInt::Parse(table.GetPriceData(level).priceLevel1); };
    const BigInt round = BigInt::Pow(BigInt(2), 30);
    for (int level = 1; level <= 30; ++level) {
        EXPECT_EQ(price(level + 30), price(level) * round) << level;
        EXPECT_EQ(price(level + 60), price(level) * round * round) << level;
    }
    for (int level = 2; level <= 90; ++level) EXPECT_GE(price(level), price(level - 1)) << level;
}

}  // namespace
}  // namespace lf
