#pragma once
// A date and time of day in 100-nanosecond ticks since 0001-01-01 00:00, with its kind (UTC, local or
// unspecified) as the game's records keep them. Local time follows the C library's zone (TZ, with daylight
// saving). Nothing here reads the clock: "now" comes from the host.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/TimeSpan.h"

namespace lf {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // The zero date, 0001-01-01 00:00, unspecified.
    constexpr DateTime() = default;
    // Ticks outside 0 to MaxTicks throw std::out_of_range, as does every operation below whose result would
    // fall outside.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // A calendar date and time of day; parts out of their ranges throw std::out_of_range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static DateTime FromUnixSeconds(int64_t seconds);
    // Local and unspecified values are taken as local time. Rounds toward the past.
    int64_t ToUnixMilliseconds() const;
    int64_t ToUnixSeconds() const;

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    lf::DayOfWeek DayOfWeek() const;
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    // Fractions are rounded to the nearest tick.
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMilliseconds(double milliseconds) const { return Add(TimeSpan::FromMilliseconds(milliseconds)); }
    // The day is cut back to the last of a shorter month: January 31 plus one month is February 28 or 29.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // UTC and unspecified values are taken as UTC.
    DateTime ToLocalTime() const;
    // Local and unspecified values are taken as local time. A local time that occurs twice (clocks set
    // back) is read as standard time; one that never occurs (clocks set forward) with the offset before.
    DateTime ToUniversalTime() const;
    // The local zone's offset from UTC at an instant.
    static TimeSpan LocalOffsetAt(const DateTime& utc);

    // ISO 8601 with seven fraction digits and the kind: "2026-03-02T12:00:00.0000000Z" for UTC,
    // "...+01:00" with the local offset for local, no suffix for unspecified.
    std::string ToRoundTripString() const;
    // The same with trailing fraction zeros dropped (the point too): "2026-03-02T12:00:00Z", "...:00.25".
    std::string ToIsoString() const;
    // Reads those forms and the shorter ones a person writes: "2026-03-02", "2026-03-02 12:00", "...T12:00:05",
    // a fraction of any length (kept to seven digits), a "T" or a blank between date and time, and "Z", "+01:00",
    // "+0100" or "+01". "Z" gives UTC; an offset gives local time (converted); none gives unspecified.
    static std::optional<DateTime> TryParseIso(std::string_view text);
    // Throws std::invalid_argument for text that TryParseIso refuses.
    static DateTime ParseIso(std::string_view text);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Instants compare by their ticks alone, whatever their kinds.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a._ticks <=> b._ticks; }
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return TimeSpan(a._ticks - b._ticks); }
    friend DateTime operator+(const DateTime& a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(const DateTime& a, TimeSpan b) { return a.Add(-b); }

private:
    struct CivilDate {
        int year, month, day;
    };
    CivilDate Civil() const;
    std::string FormatWithFraction(bool trimFraction) const;

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace lf
