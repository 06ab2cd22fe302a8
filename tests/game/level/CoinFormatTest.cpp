/*
 * Checks how coin amounts are shortened and how each power of 1000 gets its suffix.
 */
#include <gtest/gtest.h>

#include "level/obstacles/CoinFormat.h"

namespace lf {
namespace {

TEST(Coin, ShortensLargeAmountsWithoutRoundingUp) {
    // One decimal is kept below 100 units and cut, not rounded: 99950 is 99.95K and shows 99.9K,
    // while 100500 shows 100K.
    const std::pair<const char*, const char*> cases[] = {
        {"999", "999"},
        {"1000", "1K"},
        {"1050", "1K"},
        {"1500", "1.5K"},
        {"99950", "99.9K"},
        {"100500", "100K"},
        {"999999", "999K"},
        {"1000000", "1M"},
        {"2500000000000", "2.5T"},
        {"1000000000000000", "1a"},
        {"-5000", "-5000"},
        {"0", "0"},
    };
    for (auto [amount, shown] : cases) EXPECT_EQ(Coin::FormatValue(BigInt(amount, 10)), shown) << amount;
    EXPECT_EQ(Coin::FormatValue(BigInt::Pow(BigInt(1000), 31)), "1aa");
}

TEST(Coin, NamesPowersPastTrillionsInBijectiveLetters) {
    // Letters start at index 5, so 57 is the 53rd name: 2 * 26 + 1 gives "ba".
    const std::pair<int, const char*> cases[] = {{0, ""},    {1, "K"},   {4, "T"},   {5, "a"},  {30, "z"},
                                                 {31, "aa"}, {32, "ab"}, {56, "az"}, {57, "ba"}};
    for (auto [index, suffix] : cases) EXPECT_EQ(Coin::GetSuffix(index), suffix) << index;
}

}  // namespace
}  // namespace lf
