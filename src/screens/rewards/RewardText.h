#pragma once
// How a reward's amount reads on its cell: timed rewards as a duration ("15m", "2h"), others as "x" and the count.
#include <cstdint>
#include <string>

#include "foundation/save/ResourceType.h"

namespace lf {

// The rewards whose amount is minutes: infinite lives and the buffs.
bool IsTimedReward(ResourceType type);
// Minutes as "45m", or as "2h" when a whole number of hours.
std::string FormatRewardMinutes(int32_t minutes);
std::string FormatRewardAmount(ResourceType type, int32_t amount);

}  // namespace lf
