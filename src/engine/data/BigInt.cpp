/*
 * Wraps GMP's mpz_class with strict decimal parsing, JSON conversion and arithmetic that reports
 * errors as C++ exceptions. All text enters through TryParse, which returns nothing on bad input;
 * Parse turns that into an exception, and the text constructor and FromJson build on Parse.
 */
#include "engine/data/BigInt.h"

#include <fmt/format.h>

#include <limits>

#include "engine/data/Json.h"

namespace lf {

namespace {

// At most one sign is dropped, so "-", "+-5" and empty text are refused, while leading zeros pass.
bool IsDecimalInteger(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Has to run before GMP divides: GMP answers a zero divisor with an arithmetic signal, not with an
// exception a caller could catch.
void CheckDivisor(const mpz_class& divisor) {
    if (divisor == 0) throw std::domain_error("division of a BigInt by zero");
}

}  // namespace

BigInt::BigInt(std::string_view text, int base) {
    if (base != 10) throw std::invalid_argument(fmt::format("BigInt text is decimal, not base {}", base));
    *this = Parse(text);
}

std::optional<BigInt> BigInt::TryParse(std::string_view text) {
    if (!IsDecimalInteger(text)) return std::nullopt;
    // GMP refuses a plus sign and would skip blanks; the check above already refused those.
    if (text.front() == '+') text.remove_prefix(1);
    BigInt result;
    if (result._value.set_str(std::string(text), 10) != 0) return std::nullopt;
    return result;
}

BigInt BigInt::Parse(std::string_view text) {
    std::optional<BigInt> result = TryParse(text);
    // Quotes at most 64 characters, which keeps the message short for huge input.
    if (!result) throw std::invalid_argument(fmt::format("\"{}\" is not a decimal integer", text.substr(0, 64)));
    return std::move(*result);
}

BigInt BigInt::FromJson(const Json& json) {
    if (!json.IsInteger()) {
        if (json.IsNumber()) throw JsonError(fmt::format("JSON number {} is not an integer", json.NumberText()));
        throw JsonError(fmt::format("JSON value is {}, not an integer", JsonTypeName(json.Type())));
    }
    // Goes from text to integer without a double in between, so no digits are rounded away.
    return Parse(json.NumberText());
}

Json BigInt::ToJson() const { return Json::Number(ToString()); }

bool BigInt::FitsInt64() const {
    // fits_slong_p and get_si work on long, so the 64-bit answers hold only where long has 64
    // bits.
    static_assert(sizeof(long) == sizeof(int64_t), "GMP's signed long must be 64 bits");
    return _value.fits_slong_p();
}

int64_t BigInt::ToInt64Saturated() const {
    if (FitsInt64()) return _value.get_si();
    // The value is known not to fit here, so its sign alone tells which end it passed.
    return Sign() < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

BigInt& BigInt::operator+=(const BigInt& other) {
    _value += other._value;
    return *this;
}

BigInt& BigInt::operator-=(const BigInt& other) {
    _value -= other._value;
    return *this;
}

BigInt& BigInt::operator*=(const BigInt& other) {
    _value *= other._value;
    return *this;
}

BigInt& BigInt::operator/=(const BigInt& other) {
    CheckDivisor(other._value);
    // Truncation makes -7 / 2 give -3, and the matching remainder below gives -1, so quotient *
    // divisor + remainder restores the dividend.
    mpz_tdiv_q(_value.get_mpz_t(), _value.get_mpz_t(), other._value.get_mpz_t());
    return *this;
}

BigInt& BigInt::operator%=(const BigInt& other) {
    CheckDivisor(other._value);
    mpz_tdiv_r(_value.get_mpz_t(), _value.get_mpz_t(), other._value.get_mpz_t());
    return *this;
}

BigInt BigInt::Pow(const BigInt& base, unsigned long exponent) {
    BigInt result;
    // An exponent of 0 gives 1, for a base of 0 as well.
    mpz_pow_ui(result._value.get_mpz_t(), base._value.get_mpz_t(), exponent);
    return result;
}

}  // namespace lf
