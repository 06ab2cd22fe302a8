#pragma once
// A panel clip that scales the panel's "Content" child along a curve of uniform scale over seconds: forwards when
// the panel opens (a pop), backwards when it closes. It advances by the fixed step on every physics step.
#include "engine/scene/Curve.h"
#include "shell/ui/panels/UIAnimationClip.h"

namespace lf {

class ClipCancellation;

class PopUpUIAnimation : public UIAnimationClip {
public:
    static constexpr const char* ContentHolder = "Content";

    Curve popUpCurve;

    PopUpUIAnimation() = default;
    explicit PopUpUIAnimation(Curve curve) : popUpCurve(std::move(curve)) {}

    // Both fail with std::runtime_error when the panel has no "Content" child.
    Task<> Show(Ref<SceneObject> source, std::optional<CancellationSource> cancellation) const override;
    Task<> Hide(Ref<SceneObject> source, std::optional<CancellationSource> cancellation) const override;

private:
    static Task<> PopIn(Curve curve, ClipCancellation cancellation);
    static Task<> PopOut(Curve curve, ClipCancellation cancellation);
};

}  // namespace lf
