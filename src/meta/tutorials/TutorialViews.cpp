/*
 * Wraps tweens as awaitable steps that report whether their target lasted to the end, so a caller
 * can stop its sequence on the result.
 */
#include "meta/tutorials/TutorialViews.h"

#include "engine/scene/Transform.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace lf::tutorial_view {

Task<bool> Fade(Ref<CanvasGroup> group, float to, std::chrono::milliseconds duration) {
    if (!group) co_return false;
    CanvasGroup* view = group.Get();
    const bool done = co_await Tween::FromTo(view->alpha, to, duration, [view](float alpha) { view->alpha = alpha; })
                          .SetLink(view->Owner())
                          .Ended();
    // The group is tested once more, as a finished tween does not by itself prove that the group
    // is still there when this resumes.
    co_return done&& group;
}

Task<bool> Scale(Ref<Transform> transform, float to, std::chrono::milliseconds duration) {
    if (!transform) co_return false;
    const bool done = co_await Tween::LocalScale(*transform.Get(), to, duration).Ended();
    co_return done&& transform;
}

}  // namespace lf::tutorial_view
