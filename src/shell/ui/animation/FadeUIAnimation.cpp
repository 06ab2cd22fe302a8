/*
 * Drives the opacity of a canvas group from a curve, one value per physics step. Show and Hide
 * pack the caller's object and cancellation into a ClipCancellation and hand it, with a copy of
 * the curve, to a static coroutine, which therefore needs nothing from the clip while it waits. A
 * cancelled run throws out of its task and leaves the opacity where it stood.
 */
#include "shell/ui/animation/FadeUIAnimation.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/ui/animation/ClipCancellation.h"

namespace lf {
namespace {

CanvasGroup& GroupOf(SceneObject& source) {
    // A panel without a canvas group gets one on its first fade and keeps it for later ones.
    if (auto* group = source.Get<CanvasGroup>()) return *group;
    return source.Add<CanvasGroup>();
}

}  // namespace

Task<> FadeUIAnimation::Show(Ref<SceneObject> source, std::optional<CancellationSource> cancellation) const {
    return FadeIn(fadeCurve, ClipCancellation(std::move(source), std::move(cancellation)));
}

Task<> FadeUIAnimation::Hide(Ref<SceneObject> source, std::optional<CancellationSource> cancellation) const {
    return FadeOut(fadeCurve, ClipCancellation(std::move(source), std::move(cancellation)));
}

Task<> FadeUIAnimation::FadeIn(Curve curve, ClipCancellation cancellation) {
    Ref<CanvasGroup> group(GroupOf(cancellation.Source()));
    group->alpha = 0;
    co_await NextFrame();
    // Must come before the group is touched again, since the object may have been destroyed during
    // the wait.
    cancellation.Check();
    const float max = curve.EndTime();
    for (float t = 0; t <= max; t += Time::FixedDeltaTime()) {
        group->alpha = curve.Evaluate(t);
        co_await NextPhysicsStep();
        cancellation.Check();
    }
    // The steps rarely land on the end: with a curve of 0.05 s and a step of 0.02 the loop shows
    // 0, 0.02 and 0.04, and this line supplies 0.05.
    group->alpha = curve.Evaluate(max);
}

Task<> FadeUIAnimation::FadeOut(Curve curve, ClipCancellation cancellation) {
    Ref<CanvasGroup> group(GroupOf(cancellation.Source()));
    for (float t = curve.EndTime(); t >= 0; t -= Time::FixedDeltaTime()) {
        group->alpha = curve.Evaluate(t);
        co_await NextPhysicsStep();
        cancellation.Check();
    }
    // Whatever the last step overshot to, the panel ends at the curve's start.
    group->alpha = curve.Evaluate(0);
}

}  // namespace lf
