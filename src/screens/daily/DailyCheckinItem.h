#pragma once
// One milestone of the gift's check-in track: the check-in count it waits for, a claim of its own, and a box
// that shows its packs.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "meta/daily/DailyRewardConfig.h"

namespace lf {

class Button;
class RewardItem;
class StateHandler;
class Text;

class DailyCheckinItem : public Component {
public:
    static constexpr int Open = 0, Claimed = 1;

    std::vector<Ref<Text>> dayText;
    Ref<StateHandler> objectStateHandler;
    Ref<SceneObject> rewardDes;
    std::vector<Ref<RewardItem>> rewardItems;
    // Shown while the milestone can be claimed.
    Ref<SceneObject> claimButton;
    // The template of a further reward cell, made beside the first one when the packs outnumber the cells.
    std::string cellTemplate;

    void SetData(int32_t index, const DailyRewardCheckin& config, int state, std::function<void()> onNext);
    void OnClaimRewardButtonClicked();
    void OnNextButtonClicked();
    void DeactiveDes();

private:
    void OnDisable() override { DeactiveDes(); }
    void Update() override;
    void RefreshState();
    void ShowPacks();

    std::vector<DailyRewardPack> _rewards;
    int32_t _index = 0;
    std::function<void()> _onNext;
    double _nextRefresh = 0;  // unscaled seconds
};

}  // namespace lf
