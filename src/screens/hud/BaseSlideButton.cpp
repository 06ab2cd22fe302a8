/*
 * Decides whether a feature button is shown, and runs two endless animation loops for home-screen
 * buttons. Both loops are coroutines that hold a reference to their component and end when it is
 * gone or their token is cancelled.
 */
#include "screens/hud/BaseSlideButton.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/RigAnimation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "foundation/config/Global.h"
#include "services/analytics/ProgressManager.h"

namespace lf {

int32_t BaseSlideButton::CurrentDay() {
    if (!ProgressManager::HasInstance() || !ProgressManager::Instance().Tracker()) return 0;
    return ProgressManager::Instance().GetCurrentDay();
}

void BaseSlideButton::SetData() {
    // The play count unlock is not tested here; a derived button that needs it must test it in its
    // own condition.
    const bool shown = Global::CurrentMainLevel() >= levelUnlock.GetInt() && CurrentDay() >= dayUnlock.GetInt() &&
                       eventEnable.GetBool() && IsValidCondition();
    Owner().SetActive(shown);
}

void SlideButtonDelayAnim::Start() { Loop().Forget(); }

Task<> SlideButtonDelayAnim::Loop() {
    const Ref<SlideButtonDelayAnim> self(this);
    const CancellationToken token = _cancel.Token();
    if (!anim) co_return;
    anim->Reinitialize();
    try {
        while (self && anim) {
            anim->SetAnimation(0, animationName, false);
            while (self && anim && !anim->IsComplete(0)) co_await NextFrame(token);
            co_await Delay(milliseconds(timeDelay), Clock::Scaled, token);
        }
    } catch (const OperationCanceled&) {
        // Destroyed.
    }
}

void AnimationInHome::StartAnim() {
    // The old cycle holds the old token, so it must be cancelled before the source is replaced;
    // otherwise two pulses would run at once.
    _cancel.Cancel();
    _cancel = CancellationSource();
    Cycle(_cancel.Token()).Forget();
}

Task<> AnimationInHome::Cycle(CancellationToken token) {
    const Ref<AnimationInHome> self(this);
    try {
        while (self) {
            // Milliseconds to seconds, halved for the way up and the way back: 600 gives 0.3 s
            // each.
            const Seconds half{animDuration / 2000.0};
            Tween::LocalScale(Tf(), 1.08f, half).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
            co_await Delay(milliseconds(animDuration), Clock::Scaled, token);
            co_await Delay(milliseconds(delayTime), Clock::Scaled, token);
            // Two zero delays may not suspend at all, so one frame is given up to keep the loop
            // from spinning.
            if (animDuration <= 0 && delayTime <= 0) co_await NextFrame(token);
        }
    } catch (const OperationCanceled&) {
        // Disabled.
    }
}

}  // namespace lf
