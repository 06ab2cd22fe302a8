/*
 * Scales the content child of a panel along a curve, one value per physics step, and leaves the
 * panel's root untouched. Show and Hide start static coroutines that own copies of the curve and
 * the cancellation. Both look the child up through Source, so a destroyed panel ends the run as
 * cancelled before the lookup.
 */
#include "shell/ui/animation/PopUpUIAnimation.h"

#include <stdexcept>
#include <string>

#include "engine/core/Time.h"
#include "shell/ui/animation/ClipCancellation.h"

namespace lf {
namespace {

Ref<Transform> ContentOf(SceneObject& source) {
    Transform* content = source.Tf().Find(PopUpUIAnimation::ContentHolder);
    if (!content) throw std::runtime_error("PopUpUIAnimation: " + source.Name() + " has no child named Content");
    return Ref<Transform>(content);
}

// Depth stays at 1, since only width and height follow the curve.
void SetScale(Transform& target, float scale) { target.SetLocalScale({scale, scale, 1}); }

}  // namespace

Task<> PopUpUIAnimation::Show(Ref<SceneObject> source, std::optional<CancellationSource> cancellation) const {
    return PopIn(popUpCurve, ClipCancellation(std::move(source), std::move(cancellation)));
}

Task<> PopUpUIAnimation::Hide(Ref<SceneObject> source, std::optional<CancellationSource> cancellation) const {
    return PopOut(popUpCurve, ClipCancellation(std::move(source), std::move(cancellation)));
}

Task<> PopUpUIAnimation::PopIn(Curve curve, ClipCancellation cancellation) {
    co_await NextFrame();
    const float max = curve.EndTime();
    Ref<Transform> target = ContentOf(cancellation.Source());
    // Stops short of the end because the line after the loop sets it exactly, whatever the step
    // length.
    for (float t = 0; t < max; t += Time::FixedDeltaTime()) {
        SetScale(*target, curve.Evaluate(t));
        co_await NextPhysicsStep();
        cancellation.Check();
    }
    SetScale(*target, curve.Evaluate(max));
}

// No final step: the content keeps the scale of the smallest time visited, as the closing leaves it.
Task<> PopUpUIAnimation::PopOut(Curve curve, ClipCancellation cancellation) {
    Ref<Transform> target = ContentOf(cancellation.Source());
    // With a curve of 0.05 s and a step of 0.02 this visits 0.05, 0.03 and 0.01, so the content is
    // left at the scale for 0.01.
    for (float t = curve.EndTime(); t >= 0; t -= Time::FixedDeltaTime()) {
        SetScale(*target, curve.Evaluate(t));
        co_await NextPhysicsStep();
        cancellation.Check();
    }
}

}  // namespace lf
