/*
 * Checks the clock and countdown texts against tables of seconds, and the memory figure against a
 * replaceable platform report.
 */
#include "foundation/utils/Utility.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"

namespace lf {
namespace {

TEST(Utility, ClockTextsPadMinutesAndSeconds) {
    // Minutes are not folded into hours, so 3725 s is 62 minutes and 5 seconds; a negative time
    // shows as zero.
    const std::tuple<int32_t, bool, const char*> cases[] = {
        {125, true, "02:05"}, {3725, true, "62:05"}, {600, true, "10:00"}, {5, false, "00 05"},
        {0, true, "00:00"},   {-3, true, "00:00"},   {65, true, "01:05"},  {35999, true, "599:59"},
    };
    for (auto [second, separator, shown] : cases) EXPECT_EQ(Utility::GetTime(second, separator), shown) << second;
}

TEST(Utility, CountdownsShowTheTwoLargestUnits) {
    // Smaller units are cut off, not rounded: 86399 s is 23 h 59 min 59 s and shows 23h59m.
    const std::pair<int32_t, const char*> cases[] = {
        {90000, "01d01h"}, {86400, "01d00h"}, {86399, "23h59m"},    {3900, "01h05m"},
        {3725, "01h02m"},  {3600, "01h00m"},  {3599, "59m59s"},     {249, "04m09s"},
        {59, "00m59s"},    {0, "00m00s"},     {8640000, "100d00h"},
    };
    for (auto [second, shown] : cases) EXPECT_EQ(Utility::GetTimeEvent(second), shown) << second;
}

TEST(Utility, MemoryIsTheReportedSizeOr9999WhenThePlatformReportsNone) {
    Engine engine;
    EXPECT_EQ(Utility::RAM(), 9999);
    int32_t reported = 0;
    Utility::SystemMemoryReport() = [&] { return reported; };
    EXPECT_EQ(Utility::RAM(), 9999);
    // The lambda captured this variable by reference, so the next call sees the new value.
    reported = 3072;
    EXPECT_EQ(Utility::RAM(), 3072);
}

}  // namespace
}  // namespace lf
