#include "engine/data/TimeSpan.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace lf {

TimeSpan TimeSpan::FromUnits(double value, int64_t ticksPerUnit) {
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 as a double: the first value past the range.
    constexpr double Limit = 9223372036854775808.0;
    if (std::isnan(ticks) || ticks >= Limit || ticks < -Limit)
        throw std::overflow_error(fmt::format("a time span of {} units of {} ticks overflows", value, ticksPerUnit));
    return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace lf
