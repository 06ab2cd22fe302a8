#pragma once
// One day of the gift's seven-day cycle: its day number, the pack's icon and amount (or the banner of a big
// pack), and its look for a day that is done, today's, or still to come.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace lf {

class StateHandler;
class Text;
class UiImage;
struct DailyRewardPack;

class DailyRewardItem : public Component {
public:
    static constexpr int Done = 0, Today = 1, ToCome = 2;

    Ref<StateHandler> stateHandle;
    Ref<UiImage> iconReward;
    Ref<Text> amountShow;
    Ref<SceneObject> bannerObject;
    Ref<Text> bannerAmountShow;
    Ref<SceneObject> completeObject;
    Ref<Text> dayText;

    void SetData(const DailyRewardPack& dailyRewardPack, int state, int day);
    void OnRewardClaimed();
};

}  // namespace lf
