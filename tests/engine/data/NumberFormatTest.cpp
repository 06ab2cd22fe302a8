/*
 * Pins the number formatting and parsing functions down with tables of exact texts and values, so
 * a change in notation, rounding or strictness shows up as a named case. A seeded random test ties
 * the two directions together by parsing what was formatted. Parsers return an empty optional for
 * text they refuse.
 */
#include "engine/data/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace lf {
namespace {

TEST(NumberFormat, WritesTheShortestTextThatReadsBack) {
    // Plain notation runs from 0.0001 up to below 1E+15; outside that range an exponent is
    // written, with a sign and at least two digits. Negative zero keeps its sign.
    const std::pair<double, const char*> doubles[] = {
        {0.1, "0.1"},
        {3, "3"},
        {-2.5, "-2.5"},
        {-0.0, "-0"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {1e300, "1E+300"},
        {5e-324, "5E-324"},
        {123.456, "123.456"},
        {std::nan(""), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (auto [value, text] : doubles) EXPECT_EQ(FormatShortest(value), text) << text;
    // Floats switch to an exponent earlier, at 1E+07, and need only enough digits to identify the
    // float: 0.1f gives "0.1", not the longer digits of its value as a double.
    const std::pair<float, const char*> floats[] = {
        {0.1f, "0.1"},
        {1.5f, "1.5"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {16777216.0f, "1.6777216E+07"},
        {3.4028235e38f, "3.4028235E+38"},
        {0.3f, "0.3"},
        {1e-5f, "1E-05"},
    };
    for (auto [value, text] : floats) EXPECT_EQ(FormatShortest(value), text) << text;
}

TEST(NumberFormat, ShortestTextRoundTripsRandomValues) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns reach all magnitudes, including subnormal values, which random
        // numbers from a plain range would hardly touch.
        const uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        const float single = static_cast<float>(value);
        EXPECT_EQ(ParseDouble(FormatShortest(value)), value) << FormatShortest(value);
        // Many doubles are too large for a float and become infinite when narrowed, so those are
        // skipped.
        if (std::isfinite(single)) EXPECT_EQ(ParseFloat(FormatShortest(single)), single) << FormatShortest(single);
    }
}

TEST(NumberFormat, FixedDecimalsRoundTheExactValueHalfAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // Rounding looks at the stored binary value, not at the decimal literal. A carry may add a
    // digit, as in 9.96 to "10.0", and a negative value that rounds to zero loses its sign, as in
    // -0.04 to "0.0".
    const Case cases[] = {
        {1.25, 1, "1.3"},  // an exact tie
        {-2.5, 0, "-3"},
        {2.5, 0, "3"},
        {0.125, 2, "0.13"},
        {0.5, 0, "1"},
        {1.35, 1, "1.4"},    // 1.350000000000000088...
        {1.15f, 1, "1.1"},   // 1.14999997615...
        {9.995, 2, "9.99"},  // 9.99499999999999921...
        {9.96, 1, "10.0"},
        {-0.04, 1, "0.0"},
        {0.0, 2, "0.00"},
        {123.456, 0, "123"},
        {1e21, 2, "1000000000000000000000.00"},
        {1.5, 3, "1.500"},
        {0.1, 20, "0.10000000000000000555"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(NumberFormat, ParsesWholeNumbersStrictly) {
    // Whitespace is accepted around the number but not between sign and digits. One past the
    // largest value is refused, not clamped.
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {"42", 42},
        {" 42 ", 42},
        {"\t-7\n", -7},
        {"+7", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", std::nullopt},
        {"1.0", std::nullopt},
        {"1,000", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"0x10", std::nullopt},
        {"- 1", std::nullopt},
        {"+-1", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
    };
    for (auto [text, value] : cases) EXPECT_EQ(ParseInt32(text), value) << '"' << text << '"';
    EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
}

TEST(NumberFormat, ParsesBoolsAndDecimals) {
    EXPECT_EQ(ParseBool("TRUE"), true);
    EXPECT_EQ(ParseBool(" false "), false);
    EXPECT_EQ(ParseBool("True"), true);
    for (const char* text : {"1", "0", "yes", "", "truee", "t"}) EXPECT_EQ(ParseBool(text), std::nullopt) << text;

    // Unlike whole numbers, decimals out of range are accepted: 1e400 becomes infinity and 1e-400
    // becomes 0. The words "inf" and "nan" are refused all the same.
    const std::pair<const char*, std::optional<double>> decimals[] = {
        {"1.5", 1.5},
        {" -.5 ", -0.5},
        {"+2", 2.0},
        {"1e3", 1000.0},
        {"7.", 7.0},
        {"1e400", std::numeric_limits<double>::infinity()},
        {"-1e400", -std::numeric_limits<double>::infinity()},
        {"1e-400", 0.0},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1.5f", std::nullopt},
        {"1,5", std::nullopt},
        {".", std::nullopt},
        {"e5", std::nullopt},
        {"0x1p3", std::nullopt},
    };
    for (auto [text, value] : decimals) EXPECT_EQ(ParseDouble(text), value) << text;
    // 1e39 is an ordinary double but lies above the largest float, about 3.4e38.
    EXPECT_EQ(ParseFloat("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);
}

}  // namespace
}  // namespace lf
