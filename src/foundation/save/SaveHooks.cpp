/*
 * Keeps the hooks in the world's static storage.
 */
#include "foundation/save/SaveHooks.h"

#include "engine/scene/Engine.h"

namespace lf {

SaveHooks& SaveHooks::Current() { return Engine::Current().Static<SaveHooks>(); }

bool SaveHooks::IsEndlessMode() {
    const SaveHooks& hooks = Current();
    // Calling an empty std::function throws, hence the first test.
    return hooks.isEndlessMode && hooks.isEndlessMode();
}

}  // namespace lf
