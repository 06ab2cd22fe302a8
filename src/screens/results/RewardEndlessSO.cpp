/*
 * Works out what endless milestones pay and where the day's total stands on their track.
 * GrantDailyRewards compares the saved daily score with the list of claimed distances, adds the
 * new coins to the wallet and saves. GetProgressPosition reads only the milestone list, which it
 * expects in ascending order of distance.
 */
#include "screens/results/RewardEndlessSO.h"

#include <algorithm>

#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "foundation/save/SavePackage.h"
#include "meta/rewards/RewardHandler.h"
#include "screens/upgrades/UpgradeDefineSO.h"

namespace lf {

BigInt RewardEndlessData::GetCoinReward() const {
    // Dividing last keeps the tenths: 15 tenths times 3 is 45 and pays 4, while dividing first
    // would pay 3.
    return RevenueMultiplierTenths() * BigInt(std::max(0, revenueMul)) / BigInt(10);
}

BigInt RewardEndlessSO::GrantDailyRewards() const {
    ProgressData& progress = *SavePackage::Default().progressData;
    const int64_t total = progress.GetDailyEndlessScore();
    std::vector<int32_t>& claimed = progress.claimedEndlessRewardDistances;
    BigInt sum;
    bool paid = false;
    for (const RewardEndlessData& milestone : rewardEndlessDatas) {
        if (milestone.distance > total || std::ranges::find(claimed, milestone.distance) != claimed.end()) continue;
        sum += milestone.GetCoinReward();
        // Recorded inside the loop, so a second milestone with the same distance is skipped as
        // already claimed.
        claimed.push_back(milestone.distance);
        paid = true;
    }
    // Tested by flag rather than by sum, because a milestone worth zero coins still has to be
    // saved as claimed.
    if (!paid) return sum;
    ResourceData& wallet = *SavePackage::Default().resourceData;
    wallet.Set(ResourceType::EndlessCoinToken, wallet.Get(ResourceType::EndlessCoinToken) + sum);
    RewardHandler::RaiseEarn(ResourceType::EndlessCoinToken, sum, false, "endless_milestone", "free_to_play",
                             "endless_daily_milestones");
    progress.Save();
    Prefs::Store().Flush();
    return sum;
}

float RewardEndlessSO::GetProgressPosition(int64_t score) const {
    float previousPosition = 0;
    int64_t previousDistance = 0;
    for (size_t k = 1; k <= rewardEndlessDatas.size(); ++k) {
        const RewardEndlessData& milestone = rewardEndlessDatas[k - 1];
        const float position = CellSpacing * static_cast<float>(k);
        if (milestone.distance > score) {
            const float f = previousDistance >= milestone.distance
                                ? 0.0f
                                : std::clamp(static_cast<float>(score - previousDistance) /
                                                 static_cast<float>(milestone.distance - previousDistance),
                                             0.0f, 1.0f);
            // With milestones at 500 and 1000, a score of 750 lies halfway between 300 and 600
            // pixels, so the result is 450.
            return previousPosition + (position - previousPosition) * f;
        }
        previousPosition = position;
        previousDistance = milestone.distance;
    }
    return CellSpacing * static_cast<float>(rewardEndlessDatas.size());
}

}  // namespace lf
