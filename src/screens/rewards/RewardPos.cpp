/*
 * Looks up layouts and cell positions by index, giving null both past the end and for an
 * unassigned entry.
 */
#include "screens/rewards/RewardPos.h"

#include "engine/ui/RectTransform.h"

namespace lf {

RectTransform* RewardPos::GetRewardPos(size_t index) const {
    return index < rewardPos.size() ? rewardPos[index].Get() : nullptr;
}

RewardPos* RewardPosList::GetRewardPos(size_t index) const {
    return index < rewardPos.size() ? rewardPos[index].Get() : nullptr;
}

}  // namespace lf
