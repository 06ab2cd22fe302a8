/*
 * Turns a reward's amount into its short label, with the type deciding between a duration and a
 * count.
 */
#include "screens/rewards/RewardText.h"

namespace lf {

bool IsTimedReward(ResourceType type) {
    return type == ResourceType::LifeTokenInf || type == ResourceType::DamagePlus5Token ||
           type == ResourceType::DamagePlus10Token || type == ResourceType::Revenue15Token;
}

std::string FormatRewardMinutes(int32_t minutes) {
    // Hours are used only when they come out whole: 90 reads "90m", 120 reads "2h" and 0 reads
    // "0h".
    if (minutes % 60 != 0) return std::to_string(minutes) + "m";
    return std::to_string(minutes / 60) + "h";
}

std::string FormatRewardAmount(ResourceType type, int32_t amount) {
    return IsTimedReward(type) ? FormatRewardMinutes(amount) : "x" + std::to_string(amount);
}

}  // namespace lf
