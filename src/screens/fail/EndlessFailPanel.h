#pragma once
// An endless-mode fail pop-up: the run's coins, a video that pays them once more in endless coins, the next run,
// or back to the levels. No screen opens it; the endless result screen has its place.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/data/BigInt.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class Button;
class Text;

class EndlessFailPanel : public Panel {
public:
    Ref<Text> coinText;
    AudioClipPtr failSound;
    Ref<Button> nextButton, rewardButton;

    void SetUp();
    void OnWatchAdButtonClicked();
    void OnReplayButtonClicked();
    void OnNormalModeClicked();

private:
    bool Take();
    void SetButtons(bool interactable);
    Task<> WatchAd();
    void Replay();

    BigInt _amountCoin;
    bool _busy = false;
};

}  // namespace lf
