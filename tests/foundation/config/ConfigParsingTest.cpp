/*
 * Checks the text parsers of the configuration against tables of input and expected result. A text
 * that is not wholly a value of the wanted type must give nullopt, not a partial or clamped
 * number, so callers can tell a bad text from a real 0 or false.
 */
#include "foundation/config/ConfigParsing.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

TEST(ConfigParsing, WholeNumbersAreDecimalWithASignAndBlanksAroundWithinRange) {
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {"30", 30},
        {" -7\t", -7},
        {"+12", 12},
        {"\n 0042 ", 42},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"7.0", std::nullopt},
        {"1,000", std::nullopt},
        {"1 000", std::nullopt},
        {"- 5", std::nullopt},
        {"+", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"0x10", std::nullopt},
    };
    // The quotes in the message make blanks and the empty text visible when a case fails.
    for (auto [text, expected] : cases) EXPECT_EQ(TryParseInt32(text), expected) << '"' << text << '"';

    EXPECT_EQ(TryParseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(TryParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(TryParseInt64("9223372036854775808"), std::nullopt);
    // This is 2^32 + 5, so a parser that went through 32 bits would give 5 here.
    EXPECT_EQ(TryParseInt64("4294967301"), 4294967301);
}

TEST(ConfigParsing, SwitchesAreTheWordsTrueAndFalseInAnyCase) {
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"true", true},      {"TRUE", true},        {" True\t", true},  {"fAlSe", false},        {"1", std::nullopt},
        {"0", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt}, {"truee", std::nullopt},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(TryParseBool(text), expected) << '"' << text << '"';
}

}  // namespace
}  // namespace lf
