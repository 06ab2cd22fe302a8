#pragma once
// The loading screen, kept across scene loads: the boot screen with its animation and the bootstrap's progress
// bar, and the cover that hides a level while it is built. It is up from TriggerStart or Trigger until Release,
// so a cover asked for while the boot screen is up changes nothing.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class CanvasGroup;
class RigAnimation;
class SceneObject;
class Text;
class Tween;
class UiImage;

class TransitionGameplay : public MonoSingleton<TransitionGameplay> {
public:
    static constexpr std::string_view START = "Start";
    static constexpr std::string_view IDLE = "Idle";
    static constexpr Seconds BootDuration{3.0};  // game time
    static constexpr Seconds FadeInDuration{0.2};
    static constexpr Seconds FillDuration{0.3};
    static constexpr Seconds FadeOutDuration{0.3};

    Ref<SceneObject> canvas;
    Ref<CanvasGroup> canvasGroup;
    // Carries a LocalizedFontHandler.
    Ref<Text> loadingText;
    // Shown with the bar while progress is reported.
    Ref<SceneObject> bg;
    Ref<UiImage> fill;
    Ref<RigAnimation> anim;

    // The boot screen: shown at once with its "Start" animation, then "Idle" in a loop; completes after
    // BootDuration, the screen staying up. Completes at once when the screen is already up.
    Task<> TriggerStart();
    // Loads the loading text's font for the current language.
    Task<> LoadFont();
    // Shows the bootstrap's progress (0 to 1) on the bar and as "Loading 46%".
    void OnProgress(float progress);
    // The cover: fades in and fills the bar; completes at once when the screen is already up.
    Task<> Trigger();
    // Fades the screen out and takes it down, whether it was up or not.
    Task<> Release();

    bool IsTriggered() const { return _isTriggered; }

protected:
    void OnStart() override;

private:
    std::string LoadingLabel() const;
    // A linear tween of the canvas group's alpha from where it is.
    Tween FadeTo(float alpha, Seconds duration);

    bool _isTriggered = false;
};

}  // namespace lf
