#pragma once
// Whole-number sums and products of configured or stored amounts, held at the ends of their range instead of
// wrapping: a huge pending reward or a long timed grant stays huge rather than turning negative.
#include <cstdint>
#include <limits>

namespace lf {

template <typename Int>
constexpr Int SaturatingAdd(Int a, Int b) {
    Int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

template <typename Int>
constexpr Int SaturatingMul(Int a, Int b) {
    Int product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}

}  // namespace lf
