#pragma once
// Relays between a template's animations and code: an animation event "OnEvent" with a text reaches the
// listeners of onEvent, and SetTrigger sets a trigger of the animator on the same object.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace lf {

class Animator;

class AnimatorHandler : public Component {
public:
    Signal<const std::string&> onEvent;

    // Publishes OnEvent to animation events. Done at start-up.
    static void PublishAnimationEvents();

    void OnEvent(const std::string& key) { onEvent.Invoke(key); }
    void SetTrigger(const std::string& v);
    // The animator on the same object, found at first use.
    Animator* Anim();

private:
    Ref<Animator> animator;
};

}  // namespace lf
