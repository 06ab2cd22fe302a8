/*
 * Checks calendar fields, arithmetic, Unix time, text forms and zone conversion of DateTime and
 * TimeSpan. Values are mostly built from calendar fields through Utc and Local, which fix the
 * kind, and compared with results computed another way. Tests that depend on local time use the
 * LocalZone fixture, which sets TZ for the whole process and puts it back afterwards. Tests
 * without the fixture keep to UTC and unspecified values, so the machine's zone does not affect
 * them.
 */
#include "engine/data/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

namespace lf {
namespace {

// Runs a test in a given time zone, written as a rule so that it needs no zone database.
class LocalZone : public ::testing::Test {
protected:
    // Central Europe: +01:00, and +02:00 from the last Sunday of March (02:00) to that of October (03:00).
    static constexpr const char* CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

    void SetUp() override {
        // The value is copied into a string because setenv may invalidate the pointer from getenv.
        // An empty optional means that TZ was not set at all, which TearDown restores with
        // unsetenv.
        if (const char* tz = std::getenv("TZ")) _saved = tz;
        Use(CentralEurope);
    }
    void TearDown() override {
        if (_saved)
            setenv("TZ", _saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void Use(const char* zone) {
        setenv("TZ", zone, 1);
        // Changing the variable is not enough by itself: the C library takes over the new rule
        // when tzset runs, and localtime_r need not call it.
        tzset();
    }

private:
    std::optional<std::string> _saved;
};

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, 0, DateTimeKind::Utc);
}

DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, 0, DateTimeKind::Local);
}

TEST(DateTime, KnowsTheCalendar) {
    struct Case {
        int year, month, day;
        int64_t days;  // since 0001-01-01
        DayOfWeek weekday;
    };
    // Day 0 is a Monday, so the remainder of the day count by 7 gives the weekday: 719'162 leaves
    // 3, a Thursday. The rows include both ends of the range and a leap day in a century year.
    const Case cases[] = {
        {1, 1, 1, 0, DayOfWeek::Monday},
        {1970, 1, 1, 719'162, DayOfWeek::Thursday},
        {2000, 2, 29, 730'178, DayOfWeek::Tuesday},
        {2026, 3, 2, 739'676, DayOfWeek::Monday},
        {2024, 12, 31, 739'250, DayOfWeek::Tuesday},
        {9999, 12, 31, 3'652'058, DayOfWeek::Friday},
    };
    for (const Case& c : cases) {
        // Hour, minute, second and millisecond all differ, so a mix-up between two fields would
        // show.
        const DateTime date(c.year, c.month, c.day, 13, 14, 15, 16);
        // Integer division drops the time of day and leaves whole days.
        EXPECT_EQ(date.Ticks() / TimeSpan::TicksPerDay, c.days) << c.year;
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
        EXPECT_EQ(date.Hour(), 13);
        EXPECT_EQ(date.Minute(), 14);
        EXPECT_EQ(date.Second(), 15);
        EXPECT_EQ(date.Millisecond(), 16);
        EXPECT_EQ(date.DayOfWeek(), c.weekday) << c.year;
        EXPECT_EQ(date.Date(), DateTime(c.year, c.month, c.day));
    }
    EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1, 24), std::out_of_range);
    // A single argument is a tick count, so this asks for one tick before the first day.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST(DateTime, ConvertsFromAndToUnixTime) {
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0), Utc(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0).Kind(), DateTimeKind::Utc);
    // 2 March 2026 is day 739'676 and the epoch day 719'162: 20'514 days of 86'400 seconds plus 12
    // hours give 1'772'452'800 seconds.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'772'452'800'000), Utc(2026, 3, 2, 12));
    EXPECT_EQ(DateTime::FromUnixSeconds(-1), Utc(1969, 12, 31, 23, 59, 59));
    EXPECT_EQ(Utc(2026, 3, 2, 12).ToUnixMilliseconds(), 1'772'452'800'000);
    // Toward the past, also before 1970.
    EXPECT_EQ(DateTime(DateTime::UnixEpochTicks - 1, DateTimeKind::Utc).ToUnixMilliseconds(), -1);
    // A millisecond is 10'000 ticks, so 9'999 ticks after the epoch still belong to millisecond 0.
    // One tick before it belongs to -1, where plain integer division would give 0.
    EXPECT_EQ(DateTime(DateTime::UnixEpochTicks + 9'999, DateTimeKind::Utc).ToUnixMilliseconds(), 0);
    // The first day begins at -62'135'596'800'000, so this is one millisecond too early.
    EXPECT_THROW(DateTime::FromUnixMilliseconds(-62'135'596'800'001), std::out_of_range);
}

TEST(DateTime, AddsSpansAndMonths) {
    const DateTime start = Utc(2024, 1, 31, 10);
    // A day that the target month lacks is moved back to that month's last day: 31 January becomes
    // 29 February in 2024, and 28 February in 2025 below. The time of day is kept.
    EXPECT_EQ(start.AddMonths(1), Utc(2024, 2, 29, 10));
    EXPECT_EQ(start.AddMonths(13), Utc(2025, 2, 28, 10));
    EXPECT_EQ(start.AddMonths(-2), Utc(2023, 11, 30, 10));
    EXPECT_EQ(Utc(2024, 2, 29).AddYears(1), Utc(2025, 2, 28));
    EXPECT_EQ(start.AddDays(1.5), Utc(2024, 2, 1, 22));
    EXPECT_EQ(start.AddMinutes(-30), Utc(2024, 1, 31, 9, 30));
    // 0.3 has no exact binary form, yet the sum must land on exactly 3'000'000 ticks.
    EXPECT_EQ(start.AddSeconds(0.3).Ticks() - start.Ticks(), 3'000'000);
    EXPECT_EQ(start.AddMonths(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Utc(2026, 3, 2) - Utc(2026, 3, 1, 12), TimeSpan::FromHours(12));
    EXPECT_THROW(DateTime().AddTicks(-1), std::out_of_range);
    EXPECT_THROW(Utc(9999, 12, 31).AddDays(1), std::out_of_range);
    // 8000 years after 2024 is past year 9999.
    EXPECT_THROW(start.AddMonths(12 * 8000), std::out_of_range);
}

TEST(DateTime, SplitsTimeSpans) {
    const TimeSpan span = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                          TimeSpan::FromSeconds(4) + TimeSpan::FromMilliseconds(5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    // The parts of a negative span are cut toward zero and carry the sign, so the hours are -2 and
    // not the 21 that rounding down would leave.
    EXPECT_EQ((-span).Hours(), -2);
    // TotalHours expresses the whole span in hours, while Hours above gives only the part left
    // after the days.
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_EQ(TimeSpan(std::chrono::milliseconds(250)).Ticks(), 2'500'000);
    EXPECT_EQ(TimeSpan::FromSeconds(2).ToDuration(), std::chrono::seconds(2));
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
    // NaN compares false with any limit, so a plain range check could let it through to an integer
    // conversion that is undefined.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::overflow_error);
}

TEST(DateTime, WritesTheRoundTripForms) {
    // This form has seven fraction digits even when they are zero. A UTC value ends in Z, and an
    // unspecified one has no suffix.
    const std::pair<DateTime, const char*> roundTrip[] = {
        {Utc(2026, 3, 2, 12), "2026-03-02T12:00:00.0000000Z"},
        {DateTime(2026, 3, 2, 12, 0, 0, 250), "2026-03-02T12:00:00.2500000"},
        {DateTime(), "0001-01-01T00:00:00.0000000"},
    };
    for (const auto& [date, text] : roundTrip) EXPECT_EQ(date.ToRoundTripString(), text);
    // The short form drops trailing zeros, so 250 milliseconds become ".25", and leaves out the
    // point when there is no fraction. A single tick still needs all seven digits.
    const std::pair<DateTime, const char*> short_[] = {
        {Utc(2026, 3, 2, 12), "2026-03-02T12:00:00Z"},
        {DateTime(2026, 3, 2, 12, 0, 0, 250), "2026-03-02T12:00:00.25"},
        {DateTime(Utc(2026, 3, 2).Ticks() + 1, DateTimeKind::Utc), "2026-03-02T00:00:00.0000001Z"},
        {DateTime(), "0001-01-01T00:00:00"},
    };
    for (const auto& [date, text] : short_) EXPECT_EQ(date.ToIsoString(), text);
}

TEST(DateTime, ParsesWhatItWritesAndWhatPeopleWrite) {
    struct Case {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    const Case cases[] = {
        {"2026-03-02T12:00:00.0000000Z", Utc(2026, 3, 2, 12), DateTimeKind::Utc},
        {"2026-03-02T12:00:00Z", Utc(2026, 3, 2, 12), DateTimeKind::Utc},
        {"2026-03-02t12:00z", Utc(2026, 3, 2, 12), DateTimeKind::Utc},
        {"2026-03-02", DateTime(2026, 3, 2), DateTimeKind::Unspecified},
        {"2026-03-02 12:30", DateTime(2026, 3, 2, 12, 30), DateTimeKind::Unspecified},
        {"2026-03-02T12:30:05.5", DateTime(2026, 3, 2, 12, 30, 5, 500), DateTimeKind::Unspecified},
        // Past seven digits the fraction is cut.
        {"2026-03-02T00:00:00.123456789Z", DateTime(Utc(2026, 3, 2).Ticks() + 1'234'567, DateTimeKind::Utc),
         DateTimeKind::Utc},
    };
    for (const Case& c : cases) {
        const std::optional<DateTime> parsed = DateTime::TryParseIso(c.text);
        // Fatal on failure, because the lines below dereference the optional.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
        // The kind is checked separately, so the test does not rest on whether == compares it.
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
    }
    // Besides impossible dates and times, these hold unpadded fields, a time without minutes, a
    // zone after a bare date, an offset of 15 hours, unfinished offsets and stray characters at
    // either end.
    const char* refused[] = {
        "",
        "2026",
        "2026-3-2",
        "2026-02-30",
        "2026-13-01",
        "0000-01-01",
        "2026-03-02T24:00",
        "2026-03-02T12",
        "2026-03-02T12:60",
        "2026-03-02T12:00:61",
        "2026-03-02T12:00:00.",
        "2026-03-02Z",
        "2026-03-02T12:00:00+15:00",
        "2026-03-02T12:00:00+01:",
        "2026-03-02T12:00:00+1",
        "2026-03-02T12:00:00Zx",
        " 2026-03-02",
        "2026-03-02T",
    };
    for (const char* text : refused) {
        EXPECT_FALSE(DateTime::TryParseIso(text)) << text;
        EXPECT_THROW(DateTime::ParseIso(text), std::invalid_argument) << text;
    }
}

TEST_F(LocalZone, ConvertsWithDaylightSaving) {
    // The rows sit one second apart around each change. In March the local clock goes from
    // 01:59:59 to 03:00:00, and in October from 02:59:59 back to 02:00:00.
    const std::pair<DateTime, DateTime> cases[] = {
        {Utc(2026, 3, 2, 12), Local(2026, 3, 2, 13)},
        {Utc(2026, 7, 1, 12), Local(2026, 7, 1, 14)},
        // Clocks go forward at 01:00 UTC on 29 March 2026 and back at 01:00 UTC on 25 October.
        {Utc(2026, 3, 29, 0, 59, 59), Local(2026, 3, 29, 1, 59, 59)},
        {Utc(2026, 3, 29, 1), Local(2026, 3, 29, 3)},
        {Utc(2026, 10, 25, 0, 59, 59), Local(2026, 10, 25, 2, 59, 59)},
        {Utc(2026, 10, 25, 1), Local(2026, 10, 25, 2)},
    };
    for (const auto& [utc, local] : cases) {
        EXPECT_EQ(utc.ToLocalTime(), local) << utc.ToIsoString();
        EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
    }
    EXPECT_EQ(Local(2026, 7, 1, 14).ToUniversalTime(), Utc(2026, 7, 1, 12));
    EXPECT_EQ(Local(2026, 7, 1, 14).ToUniversalTime().Kind(), DateTimeKind::Utc);
    // 02:30 on 25 October happens twice: read as standard time, the later instant.
    EXPECT_EQ(Local(2026, 10, 25, 2, 30).ToUniversalTime(), Utc(2026, 10, 25, 1, 30));
    // 02:30 on 29 March never happens: read with the offset before the change.
    EXPECT_EQ(Local(2026, 3, 29, 2, 30).ToUniversalTime(), Utc(2026, 3, 29, 1, 30));
    // Unspecified values count as UTC going to local time, and as local time going to UTC.
    EXPECT_EQ(DateTime(2026, 3, 2, 12).ToLocalTime(), Local(2026, 3, 2, 13));
    // Read as local winter time at +01:00, 12:00 is 11:00 UTC.
    EXPECT_EQ(DateTime(2026, 3, 2, 12).ToUniversalTime(), Utc(2026, 3, 2, 11));
    // A local value is converted to UTC before it is counted, so both sides name the same instant.
    EXPECT_EQ(Local(2026, 3, 2, 13).ToUnixMilliseconds(), Utc(2026, 3, 2, 12).ToUnixMilliseconds());
    EXPECT_EQ(DateTime::LocalOffsetAt(Utc(2026, 7, 1)), TimeSpan::FromHours(2));
}

TEST_F(LocalZone, LocalTextCarriesTheOffsetAndReadsBack) {
    const DateTime winter = Local(2026, 3, 2, 13), summer = Local(2026, 7, 1, 14);
    EXPECT_EQ(winter.ToRoundTripString(), "2026-03-02T13:00:00.0000000+01:00");
    EXPECT_EQ(summer.ToIsoString(), "2026-07-01T14:00:00+02:00");
    for (const DateTime& date : {winter, summer}) {
        const DateTime back = DateTime::ParseIso(date.ToRoundTripString());
        EXPECT_EQ(back, date);
        EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    }
    // Any offset is converted to local time.
    const std::pair<const char*, DateTime> offsets[] = {
        {"2026-03-02T12:00:00-05:00", Local(2026, 3, 2, 18)},
        {"2026-03-02T12:00:00+0530", Local(2026, 3, 2, 7, 30)},
        {"2026-03-02T12:00+07", Local(2026, 3, 2, 6)},
    };
    // Each text goes through UTC: 12:00 at -05:00 is 17:00 UTC and so 18:00 here, and 12:00 at
    // +05:30 is 06:30 UTC and so 07:30. The offset may be written with a colon, without one or as
    // hours alone.
    for (const auto& [text, local] : offsets) {
        EXPECT_EQ(DateTime::ParseIso(text), local) << text;
        EXPECT_EQ(DateTime::ParseIso(text).Kind(), DateTimeKind::Local) << text;
    }
}

TEST_F(LocalZone, FollowsAChangeOfZone) {
    const DateTime noon = Utc(2026, 1, 15, 12);
    EXPECT_EQ(noon.ToLocalTime().Hour(), 13);
    // In such a rule the number counts hours west of Greenwich, so 5 means -05:00 and noon UTC
    // becomes 07:00. The same noon value is converted again, so an offset remembered from the
    // first zone would fail here.
    Use("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(noon.ToLocalTime().Hour(), 7);
    EXPECT_EQ(noon.ToLocalTime().ToIsoString(), "2026-01-15T07:00:00-05:00");
    Use("UTC0");
    // The value is of local kind, so a zero offset is written out as +00:00 and not as Z.
    EXPECT_EQ(noon.ToLocalTime().ToIsoString(), "2026-01-15T12:00:00+00:00");
}

}  // namespace
}  // namespace lf
