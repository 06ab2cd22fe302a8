#pragma once
// Where the cells of a reward pop-up stand: one list of positions for each number of rewards.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class RectTransform;

// The cell positions of one layout, in order.
class RewardPos : public Component {
public:
    std::vector<Ref<RectTransform>> rewardPos;

    // Null past the end.
    RectTransform* GetRewardPos(size_t index) const;
};

// Entry n - 1 is the layout for n rewards.
class RewardPosList : public Component {
public:
    std::vector<Ref<RewardPos>> rewardPos;

    RewardPos* GetRewardPos(size_t index) const;
};

}  // namespace lf
