/*
 * Draws one day's cell from a pack, a state and a day number that the caller has already worked
 * out, and stores none of them. OnRewardClaimed turns a cell to its done look without drawing the
 * rest again.
 */
#include "screens/daily/DailyRewardItem.h"

#include <string>

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/daily/DailyRewardPack.h"
#include "screens/ScreenHelpers.h"
#include "shell/ui/states/StateHandler.h"

namespace lf {

void DailyRewardItem::SetData(const DailyRewardPack& dailyRewardPack, int state, int day) {
    SetLabel(dayText, Localization::Current().Lookup("Day") + " " + std::to_string(day));
    if (iconReward) {
        iconReward->SetSprite(dailyRewardPack.iconShow);
        // An icon without a sprite is hidden.
        iconReward->Owner().SetActive(dailyRewardPack.iconShow != nullptr);
    }
    const bool banner = dailyRewardPack.typeReward == TypeReward::Banner;
    SetShown(bannerObject, banner);
    if (banner) SetLabel(bannerAmountShow, dailyRewardPack.amountShow);
    if (amountShow) {
        // The plain amount and the banner exclude each other; the plain text is set even while
        // hidden.
        amountShow->Owner().SetActive(!banner);
        amountShow->SetText(dailyRewardPack.amountShow);
    }
    if (stateHandle) stateHandle->SetState(state);
    SetShown(completeObject, state == Done);
}

void DailyRewardItem::OnRewardClaimed() {
    if (stateHandle) stateHandle->SetState(Done);
    SetShown(completeObject, true);
}

}  // namespace lf
