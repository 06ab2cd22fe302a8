/*
 * Shows and hides a canvas with an optional bar, guarded by a flag that Trigger raises and Release
 * lowers after its delay. Unset references are skipped throughout.
 */
#include "shell/scenes/Transitioner.h"

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace lf {
namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void Transitioner::OnStart() {
    MonoSingleton::OnStart();
    Show(canvas, false);
    _isTriggered = false;
}

void Transitioner::Init() {
    if (UiImage* bar = fill.Get()) bar->fillAmount = 0;
}

Task<> Transitioner::Trigger(bool useLoading) {
    if (_isTriggered) co_return;
    Show(progress, useLoading);
    _isTriggered = true;
    Show(canvas, true);
    Init();
}

// The percentage is cut to a whole number, so 0.465 reads "Loading 46%".
void Transitioner::OnProgress(float value) {
    if (UiImage* bar = fill.Get()) bar->fillAmount = value;
    if (Text* text = loadingText.Get()) text->SetText(fmt::format("Loading {}%", TruncToInt(value * 100.0f)));
}

Task<> Transitioner::Release() {
    Show(progress, false);
    // The canvas and the flag outlast the bar by this pause, so a Trigger during it changes
    // nothing.
    co_await Delay(ReleaseDelay, Clock::Scaled);
    Show(canvas, false);
    _isTriggered = false;
}

}  // namespace lf
