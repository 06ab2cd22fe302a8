#pragma once
// The day's distance milestones of the endless mode: each pays endless coins, weighted by its `revenueMul`,
// the first time the day's endless total reaches it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/BigInt.h"

namespace lf {

struct RewardEndlessData {
    int32_t distance = 0;  // metres of the day's endless total
    std::string rewardIcon, rewardGrey;
    int32_t revenueMul = 1;

    // Revenue base total x (revenue mod level + 10) x max(0, revenueMul) / 10.
    BigInt GetCoinReward() const;
};

class RewardEndlessSO {
public:
    static constexpr const char* AssetKey = "RewardEndlessSO";
    static constexpr float CellSpacing = 300;  // pixels between milestone cells on the track

    std::vector<RewardEndlessData> rewardEndlessDatas;

    // Pays the milestones the day's total reached and that were not paid today; saves. The sum paid.
    BigInt GrantDailyRewards() const;
    // Where the track stands for a total of `score` metres: between the cells of the milestones around it.
    float GetProgressPosition(int64_t score) const;
};

}  // namespace lf
