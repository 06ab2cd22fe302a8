#pragma once
// The rewards of the daily gift: a cycle day's pack and a milestone's packs, read from the configuration and
// parsed strictly, so that a pack with any fault yields nothing rather than part of itself.
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/save/ItemTable.h"

namespace lf {

class DailyRewardConfig;

class DailyGiftRewards {
public:
    // The configuration asset, or null when it is missing.
    static const DailyRewardConfig* Config();
    // Cycle day 1 to 7; nothing outside the list.
    static std::vector<RewardEntity> Day(int32_t day) { return Day(Config(), day); }
    static std::vector<RewardEntity> Day(const DailyRewardConfig* config, int32_t day);
    // Milestone 0 to 3: every pack of its check-in row, or nothing when one of them is missing or blank.
    static std::vector<RewardEntity> Bonus(int32_t index) { return Bonus(Config(), index); }
    static std::vector<RewardEntity> Bonus(const DailyRewardConfig* config, int32_t index);
    // "ItemTableID,positiveAmount;..." of the types a daily gift may hold; logs and yields nothing on a fault.
    static std::vector<RewardEntity> Parse(std::string_view value);
};

}  // namespace lf
