#pragma once
// The text forms of numbers that the game shows and stores, independent of the user's locale: a point for
// decimals, no grouping, "E+07" exponents. And the strict parsers of whole numbers, floats and bools.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lf {

// The shortest text that reads back as the same value, in positional form from 1E-05 up to 15 digits before
// the point for double (7 for float), else as d.dddE+XX: 0.1, 3, 1.5E+20, 1E-05, -0.
std::string FormatShortest(double value);
std::string FormatShortest(float value);

// Exactly `decimals` digits after the point (0 to 100), the value's exact binary value rounded half away from
// zero: FormatFixed(1.25, 1) is "1.3", FormatFixed(1.15f, 1) is "1.1" (1.15f is a little below 1.15). A result
// of zero has no minus sign. NaN and infinity read "NaN", "Infinity" and "-Infinity".
std::string FormatFixed(double value, int decimals);

// A whole number in decimal with an optional sign and optional blanks around it, within the type's range;
// nothing for anything else (a point, grouping, other bases).
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
// "true" or "false" in any letter case, with optional blanks around.
std::optional<bool> ParseBool(std::string_view text);
// A decimal number with an optional sign, point and exponent, optional blanks around; a magnitude beyond
// the type's range reads as infinity, one below it as zero.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace lf
