#pragma once
// The pop-up after a lost level: the coins of the run, Replay, and, while the day's bonus-coin videos allow,
// a video that pays the run's coins once more before the replay.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/data/BigInt.h"
#include "engine/scene/SceneObject.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class Button;
class RectTransform;
class Text;

class LevelFailPanel : public Panel {
public:
    static constexpr const char* COIN_PRE = "<sprite=0> ";
    static constexpr const char* ReplaySource = "inter_lose_replay";
    static constexpr const char* AdSource = "bonus_coin_ads";

    Ref<Text> coinText, coinText2;
    AudioClipPtr failSound;
    Ref<Button> nextButton, rewardButton, nextButton2;
    Ref<SceneObject> normalOption, bonusOption;

    void SetUp();
    void SetButton(bool active);
    void OnWatchAdButtonClicked();
    void OnReplayButtonClicked();
    void Replay();

    bool ButtonsActive() const { return _buttonsActive; }
    bool CanWatchReward() const { return _canWatchReward; }

    // Whether today's bonus-coin videos are used up; no bonus-coin record counts as used up.
    static bool BonusCoinFull();

private:
    Task<> WatchAd();
    Task<> ClaimReward();
    Task<> ClaimBonusReward(Ref<RectTransform> from);

    BigInt _amountCoin;
    int32_t _rewardLevel = 0;
    bool _buttonsActive = false;
    bool _canWatchReward = false;
};

}  // namespace lf
