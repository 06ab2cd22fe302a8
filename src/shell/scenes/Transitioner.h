#pragma once
// A second, plainer loading screen kept across scene loads: a canvas with a bar and a percentage, shown at
// once and taken down after a short pause. The game itself covers its loads with TransitionGameplay.
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class SceneObject;
class Text;
class UiImage;

class Transitioner : public MonoSingleton<Transitioner> {
public:
    static constexpr Seconds ReleaseDelay{0.667};  // game time, before the canvas goes

    Ref<SceneObject> canvas;
    // Holds the bar and its text.
    Ref<SceneObject> progress;
    Ref<UiImage> fill;
    Ref<Text> loadingText;

    // An empty bar.
    void Init();
    // Puts the screen up, with the bar only when `useLoading`; completes at once. Nothing while it is up.
    Task<> Trigger(bool useLoading);
    // The bar at `progress` (0 to 1) and "Loading 46%".
    void OnProgress(float progress);
    // Hides the bar, then takes the screen down after ReleaseDelay.
    Task<> Release();

    bool IsTriggered() const { return _isTriggered; }

protected:
    void OnStart() override;

private:
    bool _isTriggered = false;
};

}  // namespace lf
