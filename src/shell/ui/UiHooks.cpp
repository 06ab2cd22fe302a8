/*
 * Keeps one set of hooks per engine, reached through its statics.
 */
#include "shell/ui/UiHooks.h"

#include "engine/scene/Engine.h"

namespace lf {

UiHooks& UiHooks::Current() { return Engine::Current().Static<UiHooks>(); }

bool UiHooks::IsAd() {
    UiHooks& hooks = Current();
    // Calling an empty std::function would throw, so it is tested first.
    return hooks.isAd ? hooks.isAd() : true;
}

}  // namespace lf
