/*
 * Fills a reward cell from either of two sources and gives it a pop-in. Both SetData overloads
 * first let ShowLook switch on one look and hide the other, then fill the look it returns.
 */
#include "screens/rewards/RewardItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/save/ItemTable.h"
#include "meta/daily/DailyRewardPack.h"
#include "screens/ScreenHelpers.h"
#include "screens/rewards/RewardDefault.h"
#include "screens/rewards/RewardText.h"

namespace lf {

// The cast is unchecked: a cell must sit on an object whose transform is a RectTransform.
RectTransform& RewardItem::RectTf() const { return static_cast<RectTransform&>(Tf()); }

// Gives null when the chosen look is not assigned; the other look is hidden even then, and the
// callers fill nothing.
RewardDefault* RewardItem::ShowLook(bool banner) {
    if (rewardDefault) rewardDefault->Owner().SetActive(!banner);
    if (rewardBanner) rewardBanner->Owner().SetActive(banner);
    return (banner ? rewardBanner : rewardDefault).Get();
}

void RewardItem::SetData(const DailyRewardPack& pack) {
    RewardDefault* look = ShowLook(pack.typeReward == TypeReward::Banner);
    if (!look) return;
    // The pack carries its finished text and sprite, so they are set directly and no icon load is
    // started.
    SetLabel(look->amountText, pack.amountShow);
    if (!look->icon) return;
    look->icon->SetSprite(pack.iconShow);
    look->icon->Owner().SetActive(pack.iconShow != nullptr);
}

void RewardItem::SetData(const RewardEntity& rewardEntity) {
    const bool timed = rewardEntity.item && IsTimedReward(rewardEntity.item->resourceType);
    if (RewardDefault* look = ShowLook(timed)) look->SetData(rewardEntity);
}

Tween RewardItem::ActionShow(int delay, float scale) {
    // Scaled to zero at once, so the cell stays unseen while the tween waits out its delay.
    Tf().SetLocalScale(Vec3(0));
    return Tween::LocalScale(Tf(), scale, 0.3s).SetEase(Ease::OutBack).SetDelay(milliseconds(delay));
}

}  // namespace lf
