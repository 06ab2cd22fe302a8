#pragma once
// The daily gift's button on the main game panel: shown once the gift is switched on and any one of its unlocks
// is reached, with a dot while something can be claimed. Before a run it may open the gift by itself: the first
// time ever, and later when something waits and enough replays have passed since it last did.
#include <string>

#include "engine/core/DelayedCall.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "screens/hud/BaseSlideButton.h"

namespace lf {

class DailyGiftLauncher : public BaseSlideButton {
public:
    static constexpr const char* FirstShowTrackedKey = "DailyGift.FeatureFirstShowTracked";
    static constexpr const char* DAILY_GIFT_FIRST_TIME = "Dailygift_FirstTime";
    static constexpr const char* LastAutoShowReplayKey = "DailyGift.LastAutoShowReplay";
    static constexpr int32_t AutoShowReplayInterval = 10;

    Ref<SceneObject> notification;

    DailyGiftLauncher();

    void SetData() override;
    // Enough replays in all.
    bool IsValidCondition() override;
    void OnClicked() override;
    Task<> ShowPanelStartGame() override;

    // Switched on, and the level, the day or the replays reach their unlock.
    bool IsValidBaseCondition();
    void RefreshNotice();
    void TrackFirstShow(const std::string& placement);

protected:
    void OnEnable() override;
    void OnDisable() override { _noticeTick.Cancel(); }

private:
    static bool FeatureOn();

    DelayedCall _noticeTick;
};

}  // namespace lf
