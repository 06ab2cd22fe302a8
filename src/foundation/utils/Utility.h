#pragma once
// Countdown and clock texts of whole seconds, and the device's memory size as the ad policy reads it.
#include <cstdint>
#include <functional>
#include <string>

namespace lf {

class Utility {
public:
    // The device's system memory in megabytes, or 9999 when the platform reports 0 (or nothing).
    static int32_t RAM();
    // Where RAM() asks the platform, per world; without it, the host's device facts.
    static std::function<int32_t()>& SystemMemoryReport();

    // Minutes (two digits at least), then ":" or a space, then the seconds within the minute in two digits:
    // 125 gives "02:05", 3725 "62:05". A negative time reads as 0.
    static std::string GetTime(int32_t second, bool useSeparator = true);
    // Two units of two digits each: "01d01h" from a day on, "01h05m" from an hour on, else "04m09s".
    static std::string GetTimeEvent(int32_t second);
};

}  // namespace lf
