#pragma once
// A whole number of any size: balances, prices and rewards that outgrow 64 bits. Text is always decimal.
#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lf {

class Json;

class BigInt {
public:
    BigInt() = default;
    template <std::signed_integral T>
    BigInt(T value) : _value(static_cast<long>(value)) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    BigInt(T value) : _value(static_cast<unsigned long>(value)) {}
    // Decimal text; `base` must be 10 and is there so that every call site says so. Throws
    // std::invalid_argument for any other base or for text that TryParse refuses.
    BigInt(std::string_view text, int base);
    explicit BigInt(mpz_class value) : _value(std::move(value)) {}

    // An optional sign and decimal digits, nothing else (no blanks, no point, no prefix).
    static std::optional<BigInt> TryParse(std::string_view text);
    static BigInt Parse(std::string_view text);
    // The integer that a JSON number holds; throws JsonError for anything else (1.5, 1e3, a string).
    static BigInt FromJson(const Json& json);

    std::string ToString() const { return _value.get_str(10); }
    // A bare JSON integer, as long as it needs to be.
    Json ToJson() const;

    bool FitsInt64() const;
    // The value, or the nearest end of the 64-bit range.
    int64_t ToInt64Saturated() const;
    double ToDouble() const { return _value.get_d(); }
    // -1, 0 or 1.
    int Sign() const { return sgn(_value); }
    const mpz_class& Value() const { return _value; }

    BigInt operator-() const { return BigInt(mpz_class(-_value)); }
    BigInt& operator+=(const BigInt& other);
    BigInt& operator-=(const BigInt& other);
    BigInt& operator*=(const BigInt& other);
    // Truncates toward zero; a zero divisor throws std::domain_error.
    BigInt& operator/=(const BigInt& other);
    // Takes the dividend's sign; a zero divisor throws std::domain_error.
    BigInt& operator%=(const BigInt& other);

    friend BigInt operator+(BigInt a, const BigInt& b) { return a += b; }
    friend BigInt operator-(BigInt a, const BigInt& b) { return a -= b; }
    friend BigInt operator*(BigInt a, const BigInt& b) { return a *= b; }
    friend BigInt operator/(BigInt a, const BigInt& b) { return a /= b; }
    friend BigInt operator%(BigInt a, const BigInt& b) { return a %= b; }

    friend bool operator==(const BigInt& a, const BigInt& b) { return cmp(a._value, b._value) == 0; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) { return cmp(a._value, b._value) <=> 0; }

    static BigInt Pow(const BigInt& base, unsigned long exponent);
    static BigInt Abs(const BigInt& value) { return BigInt(mpz_class(abs(value._value))); }
    static const BigInt& Min(const BigInt& a, const BigInt& b) { return b < a ? b : a; }
    static const BigInt& Max(const BigInt& a, const BigInt& b) { return a < b ? b : a; }

private:
    mpz_class _value;
};

}  // namespace lf
