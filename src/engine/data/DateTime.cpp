/*
 * Stores a date and time as one count of ticks since 0001-01-01 plus a kind that tells how to read
 * it, and derives the rest from that count. Dates pass through day numbers: DaysFromCivil turns a
 * date into days and Civil turns days back into a date. The C library supplies the zone rules but
 * is asked only about UTC instants, so LocalToUtcTicks has to find the offset of a local time by
 * trial. Parsing and formatting build on these parts.
 */
#include "engine/data/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

namespace lf {

namespace {

constexpr int64_t DaysFromZeroToUnixEpoch = 719'162;  // 0001-01-01 to 1970-01-01
constexpr int FractionDigits = 7;
constexpr int MaxOffsetHours = 14;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from 1 March, so January and February belong to the year before and the
    // leap day comes last, where it shifts no other month.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: 31 for
    // April, 61 for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468 =
    // 0.
    return era * 146097 + doe - 719468;
}

// Rounds down where C++ division rounds toward zero: FloorDiv(-7, 2) is -3 - 1 = -4. Instants
// before 1970 need this to land in the second that contains them.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

void CheckTicks(int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        throw std::out_of_range(fmt::format("{} ticks lie outside the years 1 to 9999", ticks));
}

struct ZoneAnswer {
    int64_t offsetSeconds = 0;
    bool daylightSaving = false;
};

// What the C library's zone says at a UTC instant, in whole seconds since the Unix epoch.
ZoneAnswer ZoneAt(int64_t unixSeconds) {
    // Honours a TZ changed since the last call; cheap when it has not changed.
    tzset();
    const time_t t = static_cast<time_t>(unixSeconds);
    tm parts{};
    // An instant that the C library cannot convert is treated as UTC, with offset 0.
    if (!localtime_r(&t, &parts)) return {};
    return {parts.tm_gmtoff, parts.tm_isdst > 0};
}

// Ticks outside the range of DateTime are accepted, because LocalToUtcTicks looks a day past
// either end.
ZoneAnswer ZoneAtTicks(int64_t utcTicks) {
    return ZoneAt(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
}

int64_t LocalToUtcTicks(int64_t localTicks) {
    // The offsets a day either side of this local time; the answer is one of them unless two changes of offset
    // fall within two days.
    const ZoneAnswer before = ZoneAtTicks(localTicks - TimeSpan::TicksPerDay);
    const ZoneAnswer after = ZoneAtTicks(localTicks + TimeSpan::TicksPerDay);
    // An offset fits when the UTC instant it leads to really has that offset in the zone.
    const auto holds = [&](const ZoneAnswer& zone) {
        return ZoneAtTicks(localTicks - zone.offsetSeconds * TimeSpan::TicksPerSecond).offsetSeconds ==
               zone.offsetSeconds;
    };
    const bool beforeHolds = holds(before);
    // Equal offsets are one candidate, not two, so they must not count as a time that occurs
    // twice.
    const bool afterHolds = before.offsetSeconds != after.offsetSeconds && holds(after);
    // Also the answer when neither fits, which is a time skipped as clocks go forward. If +1
    // changes to +2 at 02:00, then 02:30 becomes 01:30 UTC, which the new clock shows as 03:30.
    int64_t offset = before.offsetSeconds;
    // With +2 in daylight time before and +1 after, 02:30 fits both 00:30 and 01:30 UTC, and 01:30
    // is taken.
    if (beforeHolds && afterHolds) {
        // Occurs twice: standard time, or the later instant when the zone marks neither.
        if (before.daylightSaving != after.daylightSaving)
            offset = before.daylightSaving ? after.offsetSeconds : before.offsetSeconds;
        else
            offset = std::min(before.offsetSeconds, after.offsetSeconds);
    } else if (afterHolds) {
        offset = after.offsetSeconds;
    }
    return localTicks - offset * TimeSpan::TicksPerSecond;
}

int64_t ClampTicks(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks); }

// A small cursor over the text being parsed.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}
    bool AtEnd() const { return _at == _text.size(); }
    // The end reads as '\0', so Take fails there for the characters the parser asks for.
    char Peek() const { return AtEnd() ? '\0' : _text[_at]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++_at;
        return true;
    }
    // Moves on only when all the digits are there, so after a failure another form can be tried
    // from the same place; the value may have been overwritten by then.
    bool TakeDigits(size_t count, int& value) {
        if (_text.size() - _at < count) return false;
        value = 0;
        for (size_t i = 0; i < count; ++i) {
            const char c = _text[_at + i];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        _at += count;
        return true;
    }
    // Any number of digits, the first seven as ticks.
    bool TakeFraction(int64_t& ticks) {
        ticks = 0;
        size_t count = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            // Digits past the seventh are read but dropped without rounding.
            if (count < FractionDigits) ticks = ticks * 10 + (Peek() - '0');
            ++count;
            ++_at;
        }
        // Scales short fractions up to ticks: "5" becomes 5,000,000.
        for (size_t i = count; i < FractionDigits; ++i) ticks *= 10;
        return count > 0;
    }

private:
    std::string_view _text;
    size_t _at = 0;
};

// Accepts "+05", "+0530" and "+05:30"; the sign applies to hours and minutes together.
bool ReadOffset(Reader& reader, int64_t& offsetTicks) {
    const bool negative = reader.Peek() == '-';
    if (!reader.Take('+') && !reader.Take('-')) return false;
    int hours = 0, minutes = 0;
    if (!reader.TakeDigits(2, hours)) return false;
    // Once a colon is taken, two digits must follow, so "+05:" is refused.
    if (!reader.AtEnd() && !(reader.Take(':') && reader.TakeDigits(2, minutes)) && !reader.TakeDigits(2, minutes))
        return false;
    if (hours > MaxOffsetHours || minutes > 59) return false;
    offsetTicks = (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute) * (negative ? -1 : 1);
    return true;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) { CheckTicks(ticks); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind) {
    // The month is tested before DaysInMonth is called, which would throw its own error for a bad
    // one. Hour 24 and second 60 are refused.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        throw std::out_of_range(fmt::format("{}-{}-{} {}:{}:{}.{} is no valid date and time", year, month, day, hour,
                                            minute, second, millisecond));
    const int64_t days = DaysFromCivil(year, month, day) + DaysFromZeroToUnixEpoch;
    _ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    constexpr int64_t Limit = std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerMillisecond;
    if (milliseconds > Limit || milliseconds < -Limit)
        throw std::out_of_range(fmt::format("Unix time {} ms lies outside the years 1 to 9999", milliseconds));
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t Limit = std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerSecond;
    if (seconds > Limit || seconds < -Limit)
        throw std::out_of_range(fmt::format("Unix time {} s lies outside the years 1 to 9999", seconds));
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixMilliseconds() const {
    // Rounds down, so half a millisecond before the epoch is -1, not 0.
    return FloorDiv(ToUniversalTime()._ticks - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

int64_t DateTime::ToUnixSeconds() const {
    return FloorDiv(ToUniversalTime()._ticks - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

DateTime::CivilDate DateTime::Civil() const {
    // H. Hinnant's civil_from_days, on days since 1970-01-01.
    const int64_t z = _ticks / TimeSpan::TicksPerDay - DaysFromZeroToUnixEpoch + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on an era's final day:
    // doe 146096 gives 145999 / 365 = 399, where 146000 would start a year 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2));
    return {year, month, day};
}

int DateTime::Year() const { return Civil().year; }

int DateTime::Month() const { return Civil().month; }

int DateTime::Day() const { return Civil().day; }

// Day 0 gives 1 and day 6 gives 0, so the enumerators have to count from Sunday as 0.
lf::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<lf::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    if ((ticks > 0 && _ticks > MaxTicks - ticks) || (ticks < 0 && _ticks < -ticks))
        throw std::out_of_range(fmt::format("adding {} ticks leaves the years 1 to 9999", ticks));
    // The kind is kept and no zone is consulted: on a Local value this moves the clock reading,
    // even across a change of offset.
    return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::AddMonths(int months) const {
    const CivilDate date = Civil();
    // Counts months from year 0, in 64 bits so that a large argument cannot overflow. January 2024
    // less one month is 24287, which splits into year 2023 and month 12.
    const int64_t index = static_cast<int64_t>(date.year) * 12 + (date.month - 1) + months;
    const int64_t year = FloorDiv(index, 12);
    const int month = static_cast<int>(index - year * 12) + 1;
    // Has to come before the year is narrowed to int below.
    if (year < 1 || year > 9999)
        throw std::out_of_range(fmt::format("adding {} months leaves the years 1 to 9999", months));
    // A day the target month lacks becomes its last day: 31 January 2023 plus one month is 28
    // February.
    const int day = std::min(date.day, DaysInMonth(static_cast<int>(year), month));
    const int64_t days = DaysFromCivil(year, month, day) + DaysFromZeroToUnixEpoch;
    return DateTime(days * TimeSpan::TicksPerDay + _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::ToLocalTime() const {
    // Only a Local value is returned as it is, so an Unspecified one is read as UTC here, while
    // ToUniversalTime reads it as local.
    if (_kind == DateTimeKind::Local) return *this;
    const int64_t offset = ZoneAtTicks(_ticks).offsetSeconds * TimeSpan::TicksPerSecond;
    // Near the ends of the range the shifted time is clamped instead of throwing. The offset is
    // not kept, so converting a repeated hour back follows the choice made in LocalToUtcTicks.
    return DateTime(ClampTicks(_ticks + offset), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return DateTime(ClampTicks(LocalToUtcTicks(_ticks)), DateTimeKind::Utc);
}

// Reads the ticks as UTC whatever the kind of the argument.
TimeSpan DateTime::LocalOffsetAt(const DateTime& utc) {
    return TimeSpan(ZoneAtTicks(utc._ticks).offsetSeconds * TimeSpan::TicksPerSecond);
}

std::string DateTime::FormatWithFraction(bool trimFraction) const {
    const CivilDate date = Civil();
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", date.year, date.month, date.day, Hour(), Minute(), Second());
    std::string fraction = fmt::format("{:07}", _ticks % TimeSpan::TicksPerSecond);
    // For seven zeros nothing is found, and npos + 1 wraps to 0, so the whole fraction goes and no
    // point is written.
    if (trimFraction) fraction.erase(fraction.find_last_not_of('0') + 1);
    if (!fraction.empty()) text += '.' + fraction;
    if (_kind == DateTimeKind::Utc) {
        text += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        // Uses LocalToUtcTicks directly, as the clamp in ToUniversalTime would distort the offset
        // near the ends of the range. Seconds in an offset are dropped.
        const int64_t offsetMinutes = (_ticks - LocalToUtcTicks(_ticks)) / TimeSpan::TicksPerMinute;
        // The sign is written apart, so that -210 minutes splits into 3 and 30 and reads "-03:30".
        const int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        text += fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    }
    return text;
}

std::string DateTime::ToRoundTripString() const { return FormatWithFraction(false); }

std::string DateTime::ToIsoString() const { return FormatWithFraction(true); }

// The kind follows from the text: "Z" gives Utc, an offset gives Local, and a bare date or a time
// without a zone gives Unspecified. Bad input gives nothing rather than an exception.
std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
    Reader reader(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    if (!reader.TakeDigits(4, year) || !reader.Take('-') || !reader.TakeDigits(2, month) || !reader.Take('-') ||
        !reader.TakeDigits(2, day))
        return std::nullopt;
    const bool hasTime = reader.Take('T') || reader.Take('t') || reader.Take(' ');
    if (hasTime) {
        if (!reader.TakeDigits(2, hour) || !reader.Take(':') || !reader.TakeDigits(2, minute)) return std::nullopt;
        if (reader.Take(':')) {
            if (!reader.TakeDigits(2, second)) return std::nullopt;
            // A point must have at least one digit after it.
            if (reader.Take('.') && !reader.TakeFraction(fraction)) return std::nullopt;
        }
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    int64_t offsetTicks = 0;
    // A zone belongs to a time of day, not to a bare date.
    if (hasTime && (reader.Take('Z') || reader.Take('z'))) {
        kind = DateTimeKind::Utc;
    } else if (hasTime && !reader.AtEnd()) {
        if (!ReadOffset(reader, offsetTicks)) return std::nullopt;
        kind = DateTimeKind::Local;
    }
    if (!reader.AtEnd()) return std::nullopt;
    // Has to precede the constructor below, which throws for the same mistakes.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;
    const int64_t ticks = DateTime(year, month, day, hour, minute, second)._ticks + fraction;
    if (kind != DateTimeKind::Local) return DateTime(ticks, kind);
    const int64_t utcTicks = ticks - offsetTicks;
    // An offset can push a valid reading out of range: 0001-01-01T00:00+01:00 would fall before
    // tick 0.
    if (utcTicks < 0 || utcTicks > MaxTicks) return std::nullopt;
    // The written offset is used up here: 12:00+02:00 becomes 10:00 UTC and is then shown in this
    // machine's zone.
    return DateTime(utcTicks, DateTimeKind::Utc).ToLocalTime();
}

DateTime DateTime::ParseIso(std::string_view text) {
    std::optional<DateTime> result = TryParseIso(text);
    if (!result) throw std::invalid_argument(fmt::format("\"{}\" is no ISO 8601 date and time", text.substr(0, 64)));
    return *result;
}

// Thus 2000 is a leap year and 1900 is not.
bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the table lookup, whose index is the month less one.
    if (month < 1 || month > 12) throw std::out_of_range(fmt::format("{} is no month", month));
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

}  // namespace lf
