#pragma once
// The base of the home screen's feature buttons (daily reward, daily quests, endless mode): a button shows only
// while its remotely configured unlock rule holds, and may show its own pop-up before a run.
#include <string>

#include "engine/core/Cancellation.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "foundation/config/ConfigValue.h"

namespace lf {

class BaseSlideButton : public Component {
public:
    ConfigValue eventEnable, levelUnlock, dayUnlock, playCountUnlock;

    // Shows the button exactly when the level and day reach their unlocks, the feature is on and the derived
    // condition holds.
    virtual void SetData();
    virtual bool IsValidCondition() { return true; }
    virtual void OnClicked() {}
    // Awaited by the main game panel before a run, button after button.
    virtual Task<> ShowPanelStartGame() { co_return; }

protected:
    void OnEnable() override { SetData(); }
    // The player's day count; 0 before start-up has installed the progress facts.
    static int32_t CurrentDay();
};

// Plays its animation once, waits, and plays it again, until it is destroyed.
class SlideButtonDelayAnim : public Component {
public:
    Ref<class RigAnimation> anim;
    std::string animationName;
    int timeDelay = 3000;  // milliseconds

private:
    void Start() override;
    void OnDestroy() override { _cancel.Cancel(); }
    Task<> Loop();

    CancellationSource _cancel;
};

// A gentle pulse of a home-screen button that draws the eye: a swell over `animDuration`, then a rest of
// `delayTime` milliseconds, again and again while enabled.
class AnimationInHome : public Component {
public:
    int delayTime = 0, animDuration = 0;  // milliseconds
    std::string animName;

    void StartAnim();

private:
    void OnEnable() override { StartAnim(); }
    void OnDisable() override { _cancel.Cancel(); }
    Task<> Cycle(CancellationToken token);

    CancellationSource _cancel;
};

}  // namespace lf
