#pragma once
// A panel clip that fades the whole panel through the canvas group on its object, along a curve of opacity over
// seconds: forwards when the panel opens, backwards when it closes. It advances by the fixed step on every
// physics step, so it stands still while game time does.
#include "engine/scene/Curve.h"
#include "shell/ui/panels/UIAnimationClip.h"

namespace lf {

class ClipCancellation;

class FadeUIAnimation : public UIAnimationClip {
public:
    Curve fadeCurve;

    FadeUIAnimation() = default;
    explicit FadeUIAnimation(Curve curve) : fadeCurve(std::move(curve)) {}

    Task<> Show(Ref<SceneObject> source, std::optional<CancellationSource> cancellation) const override;
    Task<> Hide(Ref<SceneObject> source, std::optional<CancellationSource> cancellation) const override;

private:
    static Task<> FadeIn(Curve curve, ClipCancellation cancellation);
    static Task<> FadeOut(Curve curve, ClipCancellation cancellation);
};

}  // namespace lf
