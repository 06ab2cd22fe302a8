/*
 * Checks the big integer's text form, arithmetic, comparison, narrowing and JSON form, mostly with
 * tables of input and expected output. Values are chosen around the limits of 64 bits and far
 * beyond them, where built-in arithmetic would overflow. Results are usually compared as decimal
 * text, which shows every digit.
 */
#include "engine/data/BigInt.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/data/Json.h"

namespace lf {
namespace {

TEST(BigInt, ParsesDecimalTextOnly) {
    const std::pair<const char*, const char*> valid[] = {
        {"0", "0"},        {"-12", "-12"}, {"+7", "7"},
        {"000123", "123"}, {"-0", "0"},    {"123456789012345678901234567890", "123456789012345678901234567890"},
    };
    // Parsing normalises: a plus sign and leading zeros vanish, and minus zero becomes plain zero.
    for (auto [text, shown] : valid) EXPECT_EQ(BigInt(text, 10).ToString(), shown) << text;
    // The whole text must be an optional single sign and ASCII digits; spaces, separators,
    // prefixes and exponents are refused. TryParse reports that by an empty result, the
    // constructor by throwing.
    for (const char* text :
         {"", "-", "+", "1.5", " 1", "1 ", "1_000", "0x10", "1e3", "--1", "+-1", "12a", "\xD9\xA1"}) {
        EXPECT_FALSE(BigInt::TryParse(text)) << text;
        EXPECT_THROW(BigInt(text, 10), std::invalid_argument) << text;
    }
    // Base 10 is the only one accepted here, even where the digits would be valid in the other
    // base.
    EXPECT_THROW(BigInt("10", 16), std::invalid_argument);
    EXPECT_THROW(BigInt("10", 0), std::invalid_argument);
}

TEST(BigInt, ComputesPastSixtyFourBits) {
    const BigInt e30 = BigInt::Pow(10, 30);
    EXPECT_EQ(e30.ToString(), "1" + std::string(30, '0'));
    EXPECT_EQ((e30 + 1).ToString(), "1" + std::string(29, '0') + "1");
    EXPECT_EQ((e30 - e30 * 2).ToString(), "-1" + std::string(30, '0'));
    EXPECT_EQ((e30 / BigInt::Pow(10, 28)).ToString(), "100");
    EXPECT_EQ((e30 % 7).ToString(), "1");  // 10^6 = 1 (mod 7), so 10^30 = 1
    const BigInt maxPlusOne = BigInt(std::numeric_limits<int64_t>::max()) + 1;
    EXPECT_EQ(maxPlusOne.ToString(), "9223372036854775808");
    EXPECT_EQ(BigInt(std::numeric_limits<uint64_t>::max()).ToString(), "18446744073709551615");
}

TEST(BigInt, DividesTowardZero) {
    // The remainder takes the sign of the dividend, so that quotient * divisor + remainder gives
    // it back: -7 / 2 is -3 with -1 left, as -3 * 2 - 1 = -7.
    const int64_t cases[][4] = {
        // a, b, a / b, a % b
        {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {6, 3, 2, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BigInt(c[0]) / BigInt(c[1]), BigInt(c[2])) << c[0] << " / " << c[1];
        EXPECT_EQ(BigInt(c[0]) % BigInt(c[1]), BigInt(c[3])) << c[0] << " % " << c[1];
    }
    EXPECT_THROW(BigInt(1) / BigInt(0), std::domain_error);
    EXPECT_THROW(BigInt(1) % BigInt(0), std::domain_error);
}

TEST(BigInt, ComparesWithSixtyFourBitIntegers) {
    const BigInt five(5);
    EXPECT_TRUE(five < 7);
    EXPECT_TRUE(five == int64_t{5});
    EXPECT_TRUE(-five < 0);
    // 2^64 cut down to 64 bits would be 0 and compare as smaller, so the comparison must use the
    // full value.
    EXPECT_TRUE(BigInt::Pow(2, 64) > std::numeric_limits<int64_t>::max());
    EXPECT_EQ(BigInt::Max(five, 9), 9);
    EXPECT_EQ(BigInt::Min(five, -9), -9);
    EXPECT_EQ(BigInt::Abs(-five), 5);
    EXPECT_EQ((-five).Sign(), -1);
    EXPECT_EQ(BigInt().Sign(), 0);
}

TEST(BigInt, SaturatesWhenNarrowedToSixtyFourBits) {
    const int64_t max = std::numeric_limits<int64_t>::max(), min = std::numeric_limits<int64_t>::min();
    // Values one past either limit and values far outside both stop at the nearest limit, with the
    // sign kept.
    const std::pair<BigInt, int64_t> cases[] = {
        {BigInt(max), max},         {BigInt(min), min},          {BigInt(max) + 1, max}, {BigInt(min) - 1, min},
        {BigInt::Pow(10, 40), max}, {-BigInt::Pow(10, 40), min}, {BigInt(-42), -42},
    };
    for (const auto& [value, narrowed] : cases) EXPECT_EQ(value.ToInt64Saturated(), narrowed) << value.ToString();
    // The lowest value fits although its positive counterpart does not, so a check by magnitude
    // alone would get this wrong.
    EXPECT_TRUE(BigInt(min).FitsInt64());
    EXPECT_FALSE((BigInt(min) - 1).FitsInt64());
}

TEST(BigInt, TravelsAsBareJsonIntegers) {
    // 401 digits exceed the range of a double, so the number survives only if the parser keeps its
    // digits instead of converting it.
    const std::string digits = "1" + std::string(400, '0');
    const Json record = Json::Parse("{\"coins\":" + digits + "}");
    const BigInt coins = BigInt::FromJson(record.At("coins"));
    EXPECT_EQ(coins, BigInt::Pow(10, 400));
    EXPECT_EQ(coins.ToJson().Dump(), digits);
    EXPECT_EQ((-coins).ToJson().Dump(), "-" + digits);
    // Fractions, exponents and numbers in quotes are refused even when their value would be whole,
    // as 1e3 is.
    for (const char* text : {"1.5", "1e3", "\"12\"", "null", "[1]"})
        EXPECT_THROW(BigInt::FromJson(Json::Parse(text)), JsonError) << text;
}

}  // namespace
}  // namespace lf
