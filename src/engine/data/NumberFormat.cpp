/*
 * Writes floating-point numbers as text and reads text back as integers, floats and bools, with no
 * part of it depending on the user's locale. Formatting never touches the sign or point of a
 * library result blindly: the shortest form takes to_chars digits and lays them out again, while
 * the fixed form rounds a long decimal expansion as a string of digits. Parsing trims blanks first
 * and then demands that the whole remaining text matches, so failure is an empty optional, not an
 * exception. The functions share no changing state.
 */
#include "engine/data/NumberFormat.h"

#include <fmt/format.h>

#include <locale.h>
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace lf {

namespace {

// Caps the length of fixed text, since FormatFixed sizes its working expansion from the number of
// decimals.
constexpr int MaxFixedDecimals = 100;
// Digits before the point beyond which the shortest form switches to an exponent.
constexpr int DoublePositionalDigits = 15;
// Compared with the decimal exponent, which is one less than the digit count: 9999999 has exponent
// 6 and stays positional, 10000000 has 7 and becomes 1E+07.
constexpr int FloatPositionalDigits = 7;
// The smallest decimal exponent still written positionally (0.0001).
constexpr int SmallestPositionalExponent = -5;

// Lists the ASCII blanks itself because std::isspace follows the C locale.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into the caller's characters, so it lives no longer than they do.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string NonFiniteText(double value) {
    // NaN must be caught first: it compares false with 0 and would come out as "Infinity".
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Lays out shortest scientific text ("1.2345e+17") as the game writes it.
std::string LayOutShortest(std::string_view scientific, int positionalDigits) {
    bool negative = false;
    if (!scientific.empty() && scientific.front() == '-') {
        negative = true;
        scientific.remove_prefix(1);
    }
    // Relies on to_chars having written an exponent, as its scientific format does.
    const size_t e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e))
        if (c != '.') digits += c;
    // The integer from_chars refuses a plus sign but takes a minus, so only the plus is stepped
    // over: "e+17" gives 17 and "e-05" gives -5.
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), scientific.data() + scientific.size(),
                    exponent);

    std::string out = negative ? "-" : "";
    // With the + 1, exponent -4 is the last small one laid out positionally: 0.0001 stays as it
    // is, 0.00001 becomes 1E-05.
    if (exponent >= positionalDigits || exponent < SmallestPositionalExponent + 1) {
        out += digits[0];
        if (digits.size() > 1) out += '.' + digits.substr(1);
        out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    } else if (exponent < 0) {
        // 1.2e-03 has digits "12" and exponent -3, so two zeros follow the point: 0.0012.
        out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
        // All digits lie before the point, and zeros fill the rest: 3e+05 becomes 300000.
        out += digits + std::string(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        // The point falls inside the digits: 1.2345e+03 has four of them before it, giving 1234.5.
        out += digits.substr(0, static_cast<size_t>(exponent) + 1) + '.' +
               digits.substr(static_cast<size_t>(exponent) + 1);
    }
    return out;
}

template <typename T>
std::string Shortest(T value, int positionalDigits) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // The longest shortest-form double takes 24 characters, so to_chars cannot run out of room
    // here.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return LayOutShortest(std::string_view(buffer, static_cast<size_t>(end - buffer)), positionalDigits);
}

// Rounds a digit string with `fraction` digits after an implied point to `decimals` digits, half away from
// zero, and puts the point in.
std::string RoundDigits(std::string digits, size_t fraction, size_t decimals) {
    // The count of digits that stay, before and after the point. The digit at this index is read
    // next, so `fraction` must be greater than `decimals`. For 1.25 to one decimal, two digits
    // stay and the 5 decides: "12" becomes "13", then 1.3.
    const size_t keep = digits.size() - fraction + decimals;
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        // Carries through trailing nines. If every digit was a nine, a new leading 1 is needed:
        // 9.96 to one decimal goes from "99" to "00" to "100", which reads 10.0.
        size_t i = keep;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    if (decimals == 0) return digits;
    return digits.substr(0, digits.size() - decimals) + '.' + digits.substr(digits.size() - decimals);
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this test "+-5" would lose its plus and parse as -5.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check turns away trailing text such as "12px"; a value outside the type's range
    // arrives as an error code.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with an optional point (at least one digit), then an optional exponent.
bool IsDecimalNumber(std::string_view s) {
    // Counts digits on both sides of the point together, so "5." and ".5" pass but "." does not.
    size_t i = 0, digits = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (i >= s.size() || !IsDigit(s[i])) return false;
        while (i < s.size() && IsDigit(s[i])) ++i;
    }
    return i == s.size();
}

// Made on first use and kept for the life of the process, so that strtod_l and strtof_l read a
// point as the decimal mark whatever locale is set.
locale_t ClassicLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

template <typename T>
std::optional<T> ParseDecimal(std::string_view text) {
    text = TrimBlanks(text);
    // Keeps out forms that the library parsers would accept, such as "inf", "nan" and hexadecimal.
    // It also guarantees that the text is not empty before front() is called.
    if (!IsDecimalNumber(text)) return std::nullopt;
    // from_chars takes no plus sign and no leading point, so those and out-of-range values go the slow way.
    T value{};
    if (text.front() != '+') {
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size()) return value;
    }
    // The C functions need a terminating null, which a string_view does not promise.
    const std::string copy(text);
    if constexpr (std::is_same_v<T, float>)
        return strtof_l(copy.c_str(), nullptr, ClassicLocale());
    else
        return strtod_l(copy.c_str(), nullptr, ClassicLocale());
}

}  // namespace

std::string FormatShortest(double value) { return Shortest(value, DoublePositionalDigits); }

std::string FormatShortest(float value) { return Shortest(value, FloatPositionalDigits); }

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const size_t places = static_cast<size_t>(std::clamp(decimals, 0, MaxFixedDecimals));
    // Enough digits to hold the exact binary value of any number that could round away from zero at
    // `places`, so the rounding below sees the true value, not an already rounded one.
    const int exactDigits = static_cast<int>(places) * 4 + 60;
    // The sign is dropped here and put back at the end, so RoundDigits sees digits alone. At least
    // 60 decimals are asked for, so the point is always found.
    const std::string exact = fmt::format("{:.{}f}", std::fabs(value), exactDigits);
    const size_t point = exact.find('.');
    const std::string rounded =
        RoundDigits(exact.substr(0, point) + exact.substr(point + 1), exact.size() - point - 1, places);
    // Decided after rounding: -0.04 to one decimal is "0.0", not "-0.0".
    const bool zero = rounded.find_first_not_of("0.") == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + rounded;
}

std::optional<int32_t> ParseInt32(std::string_view text) { return ParseWhole<int32_t>(text); }

std::optional<int64_t> ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    text = TrimBlanks(text);
    // Lowers the case of the input only, so `word` must be given in lower case.
    const auto equalsIgnoringCase = [&](std::string_view word) {
        return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
                   return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
               });
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

std::optional<double> ParseDouble(std::string_view text) { return ParseDecimal<double>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseDecimal<float>(text); }

}  // namespace lf
