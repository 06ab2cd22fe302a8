#include "shell/ui/UiHooks.h"

#include "engine/scene/Engine.h"

namespace lf {

UiHooks& UiHooks::Current() { return Engine::Current().Static<UiHooks>(); }

bool UiHooks::IsAd() {
    UiHooks& hooks = Current();
    return hooks.isAd ? hooks.isAd() : true;
}

bool UiHooks::IsValid(const ConditionGroup& group, Component& handler) {
    UiHooks& hooks = Current();
    return hooks.conditionValid ? hooks.conditionValid(group, handler) : true;
}

}  // namespace lf
