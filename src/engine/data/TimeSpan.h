/*
 * Holds a span as one signed 64-bit tick count, from which every other form is worked out on
 * demand. Spans come in from raw ticks, from chrono durations or from fractional units, and go out
 * as whole parts, as fractional totals or as a chrono duration. Values are immutable except
 * through += and -=, on which the binary operators are built.
 */
#pragma once
// A signed length of time in 100-nanosecond ticks, the unit of the game's stored dates and timers.
#include <chrono>
#include <compare>
#include <cstdint>
#include <ratio>

namespace lf {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    using Duration = std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare integer is not taken for a span by accident.
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    // Implicit, so chrono durations can be passed where a TimeSpan is expected. The cast cuts
    // toward zero, unlike the rounding of the From functions: 150 ns becomes 1 tick.
    template <typename Rep, typename Period>
    constexpr TimeSpan(std::chrono::duration<Rep, Period> duration)
        : _ticks(std::chrono::duration_cast<Duration>(duration).count()) {}

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Rounded to the nearest tick (0.3 s is 3,000,000 ticks, not one less); NaN or a span beyond 64 bits of ticks
    // throws std::overflow_error.
    static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
    static TimeSpan FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr Duration ToDuration() const { return Duration(_ticks); }

    // The parts, each cut toward zero and carrying the span's sign: 1 day 2 h 3 min 4.005 s.
    constexpr int32_t Days() const { return static_cast<int32_t>(_ticks / TicksPerDay); }
    // The remainder takes the sign of the ticks, so -90 minutes gives Hours() -1 and Minutes()
    // -30. Whole days are left out: 26 hours gives 2 here and 1 from Days().
    constexpr int32_t Hours() const { return static_cast<int32_t>(_ticks / TicksPerHour % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>(_ticks / TicksPerMinute % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>(_ticks / TicksPerSecond % 60); }
    constexpr int32_t Milliseconds() const { return static_cast<int32_t>(_ticks / TicksPerMillisecond % 1000); }

    // The whole span in one unit, fraction included: 36 hours is 1.5 days. A double holds ticks
    // exactly up to 2^53, about 28 years; longer spans may lose the last ticks.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    // The arithmetic has no range check, unlike the From functions, so the result must fit in 64
    // bits of ticks.
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) {
        _ticks += other._ticks;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan other) {
        _ticks -= other._ticks;
        return *this;
    }
    // `a` is a copy, so the caller's span stays as it was.
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return a += b; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return a -= b; }
    // Compares the tick counts, and being defaulted it supplies == as well.
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

private:
    static TimeSpan FromUnits(double value, int64_t ticksPerUnit);

    int64_t _ticks = 0;
};

}  // namespace lf
