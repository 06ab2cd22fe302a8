#include "shell/ui/widgets/ButtonCustom.h"

#include <chrono>

#include "engine/core/Math.h"
#include "engine/scene/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "shell/ui/UiHooks.h"

namespace lf {

void ButtonCustom::Awake() {
    button = Ref<Button>(Get<Button>());
    animator = Ref<Animator>(Get<Animator>());
    originalScale = Tf().LocalScale();
    if (button) button->onClick.Connect(this, &ButtonCustom::OnClick);
}

void ButtonCustom::OnDestroy() {
    cts.Cancel();
    currentMotionHandle.Kill();
}

int ButtonCustom::ClickSoundIndex() const {
    if (isOpenButton == isCloseButton) return PlainClick;
    return isOpenButton ? OpenClick : CloseClick;
}

void ButtonCustom::OnClick() { Click().Forget(); }

Task<> ButtonCustom::Click() {
    button->SetEnabled(false);
    if (soundClick) UiHooks::PlayOneShot(_soundButton ? _soundButton : UiHooks::ClickSound(ClickSoundIndex()), 1);
    if (vibration) UiHooks::VibrateLight();
    const auto wait = std::chrono::milliseconds(TruncToInt(timeDelay * 1000));
    try {
        co_await Delay(wait, Clock::Scaled, cts.Token());
    } catch (const OperationCanceled&) {
        co_return;  // destroyed meanwhile
    }
    if (button) button->SetEnabled(true);
}

void ButtonCustom::OnPointerDown(const PointerEventData&) {
    if (animator) animator->SetEnabled(false);
    currentMotionHandle.Kill();
    if (anim) currentMotionHandle = Tween::LocalScale(Tf(), originalScale * scaleValue, Seconds(animDuration));
}

void ButtonCustom::OnPointerUp(const PointerEventData&) {
    currentMotionHandle.Kill();
    if (anim) currentMotionHandle = Tween::LocalScale(Tf(), originalScale, Seconds(animDuration));
    if (animator) animator->SetEnabled(true);
}

}  // namespace lf
