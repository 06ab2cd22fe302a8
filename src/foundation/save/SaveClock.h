#pragma once
// "Now" as the player's records read it: the host's wall clock, in UTC or as local time.
#include "engine/data/DateTime.h"

namespace lf {

class SaveClock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();
};

}  // namespace lf
