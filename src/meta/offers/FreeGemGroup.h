#pragma once
// The free-gem offer: the day's count of videos against the cap, the watch button while videos are left and
// the countdown to midnight once they are used up. A watched video grants the gems and shows the claim pop-up.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace lf {

class Button;
class Text;

class FreeGemGroup : public Component {
public:
    static constexpr const char* AdSource = "gem_bonus_shop_reward";
    static constexpr const char* PlacementPrefix = "gem_bonus_index_";

    Ref<SceneObject> freeText, freeTextInf, buttonClaim, timeView;
    Ref<Text> amountWatchedText, rewardText;
    Ref<Button> watchAdsButton;

    void OnWatchAdButtonClicked();
    // From "FreeGemPerDay": unlimited, hidden at 0, else the count against the cap.
    void SetView();

private:
    void OnEnable() override;
    void OnDisable() override;
    Task<> WatchAd();
    void ClaimReward(int32_t watchedBefore);

    bool _busy = false;
};

}  // namespace lf
