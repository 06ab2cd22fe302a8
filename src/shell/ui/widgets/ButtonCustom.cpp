/*
 * Awake finds the button and animator and connects the click. Two flows then run apart from each
 * other: Click disables the button and waits, while the pointer handlers tween the scale.
 * OnDestroy ends both, cancelling the wait and killing the tween.
 */
#include "shell/ui/widgets/ButtonCustom.h"

#include <chrono>

#include "engine/core/Math.h"
#include "engine/scene/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "shell/audio/SoundData.h"
#include "shell/audio/SoundManager.h"
#include "shell/haptics/Vibrator.h"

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
    // Equal flags, both set or both clear, give the plain click.
    if (isOpenButton == isCloseButton) return PlainClick;
    return isOpenButton ? OpenClick : CloseClick;
}

AudioClipPtr ButtonCustom::ClickClip() const {
    if (_soundButton) return _soundButton;
    const SoundData* data = SoundData::Default();
    const auto index = static_cast<size_t>(ClickSoundIndex());
    // The index is checked against the list: with only two shared sounds, CloseClick (2) yields no
    // clip.
    return data && index < data->clickSFXs.size() ? data->clickSFXs[index] : nullptr;
}

void ButtonCustom::OnClick() { Click().Forget(); }

Task<> ButtonCustom::Click() {
    button->SetEnabled(false);
    if (soundClick)
        if (SoundManager* sound = SoundManager::Current()) sound->PlayOneShot(ClickClip(), 1);
    if (vibration) Vibrator::Vibrate(VibrationPresetType::Light);
    // Whole milliseconds: a timeDelay of 0.25 waits 250.
    const auto wait = std::chrono::milliseconds(TruncToInt(timeDelay * 1000));
    try {
        co_await Delay(wait, Clock::Scaled, cts.Token());
    } catch (const OperationCanceled&) {
        co_return;  // destroyed meanwhile
    }
    if (button) button->SetEnabled(true);
}

void ButtonCustom::OnPointerDown(const PointerEventData&) {
    // Off while the button is held, since an animator that drives the scale would work against the
    // tween.
    if (animator) animator->SetEnabled(false);
    currentMotionHandle.Kill();
    // The goal comes from originalScale, not the present scale, so a second press in mid-tween
    // still aims at 0.92 of the original, not 0.92 of a shrunken size.
    if (anim) currentMotionHandle = Tween::LocalScale(Tf(), originalScale * scaleValue, Seconds(animDuration));
}

void ButtonCustom::OnPointerUp(const PointerEventData&) {
    currentMotionHandle.Kill();
    if (anim) currentMotionHandle = Tween::LocalScale(Tf(), originalScale, Seconds(animDuration));
    if (animator) animator->SetEnabled(true);
}

}  // namespace lf
