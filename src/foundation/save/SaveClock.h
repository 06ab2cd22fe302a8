#pragma once
// "Now" as the player's records read it: the host's wall clock, in UTC or as local time.
#include "engine/data/DateTime.h"

namespace lf {

class SaveClock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();
    // Real seconds from now until a local wall time (negative once it has passed). The way goes through UTC, so
    // that a daylight-saving night counts the 23 or 25 hours it lasts.
    static double SecondsUntilLocal(const DateTime& localTime);
};

}  // namespace lf
