/*
 * Fills one milestone cell from its data and switches between its two looks.
 */
#include "screens/results/RewardItemEndless.h"

#include <string>

#include "engine/ui/Text.h"
#include "level/obstacles/CoinFormat.h"
#include "screens/ScreenHelpers.h"
#include "screens/results/RewardEndlessSO.h"

namespace lf {

void RewardItemEndless::SetData(const RewardEndlessData& data) {
    SetLabel(distanceText, std::to_string(data.distance) + "m");
    SetLabel(rewardIcon, data.rewardIcon);
    SetLabel(rewardGrey, data.rewardGrey);
    SetLabel(rewardText, Coin::FormatValue(data.GetCoinReward()));
    // Filling a cell puts it back to the not-reached look, so a reached milestone needs
    // SetActive(true) after SetData.
    SetActive(false);
}

void RewardItemEndless::SetActive(bool active) {
    SetShown(activeObject, active);
    SetShown(inActive, !active);
}

}  // namespace lf
