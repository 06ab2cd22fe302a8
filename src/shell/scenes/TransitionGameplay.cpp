/*
 * Drives one canvas as two screens, the boot animation with its progress bar and the fading cover,
 * and guards both with the same flag. TriggerStart or Trigger raises the flag and Release lowers
 * it. OnProgress only redraws the bar and label, leaving the flag and the canvas as they are.
 */
#include "shell/scenes/TransitionGameplay.h"

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/scene/RigAnimation.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "shell/language/LocalizedFontHandler.h"

namespace lf {
namespace {

// A reference that is unset or whose object is gone is skipped, so a screen may lack a part
// handled only through here.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object.Get()) target->SetActive(shown);
}

template <typename T>
void Show(const Ref<T>& component, bool shown) {
    if (T* target = component.Get()) target->Owner().SetActive(shown);
}

}  // namespace

void TransitionGameplay::OnStart() {
    MonoSingleton::OnStart();
    Owner().KeepAcrossLoads();
    Show(canvas, false);
}

Task<> TransitionGameplay::TriggerStart() {
    if (_isTriggered) co_return;
    fill->fillAmount = 0;
    Show(canvas, true);
    Show(loadingText, false);
    // Bar, background and text stay hidden until the first OnProgress call shows them.
    Show(bg, false);
    Show(fill, false);
    _isTriggered = true;
    canvasGroup->alpha = 1;
    Show(anim, true);
    anim->Reinitialize();
    anim->SetAnimation(0, START, false);
    // Queued behind "Start" on the same track, so the loop begins when that animation ends.
    anim->AddAnimation(0, IDLE, true, 0);
    co_await Delay(BootDuration, Clock::Scaled);
}

Task<> TransitionGameplay::LoadFont() {
    if (Text* text = loadingText.Get())
        if (auto* handler = text->Owner().Get<LocalizedFontHandler>()) co_await handler->LoadFont();
}

void TransitionGameplay::OnProgress(float progress) {
    // Cut, not rounded: 0.465 shows 46%, and 100% appears only when progress reaches 1.
    const int percent = TruncToInt(progress * 100.0f);
    loadingText->SetText(fmt::format("{} {}%", LoadingLabel(), percent));
    Show(loadingText, true);
    Show(bg, true);
    Show(fill, true);
    fill->fillAmount = progress;
}

Task<> TransitionGameplay::Trigger() {
    if (_isTriggered) co_return;
    // Raised before the first wait, so a second call during the fade returns at once.
    _isTriggered = true;
    loadingText->SetText(LoadingLabel() + "...");
    Show(anim, false);
    fill->fillAmount = 0;
    Show(canvas, true);
    co_await FadeTo(1.0f, FadeInDuration);
    Ref<UiImage> bar = fill;
    Tween filling = Tween::To([bar] { return bar->fillAmount; }, [bar](float amount) { bar->fillAmount = amount; },
                              1.0f, FillDuration);
    co_await filling.SetEase(Ease::Linear).SetLink(*this);
}

Task<> TransitionGameplay::Release() {
    co_await FadeTo(0.0f, FadeOutDuration);
    Show(canvas, false);
    // Lowered after the fade, so IsTriggered stays true while the screen is still partly visible.
    _isTriggered = false;
}

Tween TransitionGameplay::FadeTo(float alpha, Seconds duration) {
    Ref<CanvasGroup> group = canvasGroup;
    Tween fade =
        Tween::To([group] { return group->alpha; }, [group](float value) { group->alpha = value; }, alpha, duration);
    return fade.SetEase(Ease::Linear).SetLink(*this);
}

std::string TransitionGameplay::LoadingLabel() const {
    return Localization::Current().Lookup(Localization::MainTable, "Loading");
}

}  // namespace lf
