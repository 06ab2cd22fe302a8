/*
 * Links animation events and triggers to code through an animator looked up on demand.
 */
#include "shell/ui/widgets/AnimatorHandler.h"

#include "engine/scene/AnimationBindings.h"
#include "engine/scene/Animator.h"

namespace lf {

void AnimatorHandler::PublishAnimationEvents() {
    AnimationBindings::PublishEvent<AnimatorHandler>("OnEvent", &AnimatorHandler::OnEvent);
}

Animator* AnimatorHandler::Anim() {
    // The lookup repeats while the reference is empty, so an animator added later is still found.
    if (!animator) animator = Ref<Animator>(Get<Animator>());
    return animator.Get();
}

void AnimatorHandler::SetTrigger(const std::string& v) {
    if (Animator* found = Anim()) found->SetTrigger(v);
}

}  // namespace lf
