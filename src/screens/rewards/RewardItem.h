#pragma once
// One reward cell of the pop-ups: the normal look, or the banner look of a timed reward, and its pop-in.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace lf {

class RewardDefault;
class RectTransform;
struct DailyRewardPack;
struct RewardEntity;

class RewardItem : public Component {
public:
    Ref<RewardDefault> rewardDefault, rewardBanner;

    // From an asset row: its look, amount text and icon (hidden when it has none).
    void SetData(const DailyRewardPack& pack);
    // From a reward line: the banner for timed rewards, the amount by the display rule and the big icon.
    void SetData(const RewardEntity& rewardEntity);
    // Pops the cell in from nothing to `scale` in 0.3 s, after `delay` milliseconds.
    Tween ActionShow(int delay, float scale);

    RectTransform& RectTf() const;

private:
    RewardDefault* ShowLook(bool banner);
};

}  // namespace lf
