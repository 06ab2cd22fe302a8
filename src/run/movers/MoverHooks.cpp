/*
 * Looks up the current engine's hooks; the empty check matters because calling an empty
 * std::function throws.
 */
#include "run/movers/MoverHooks.h"

#include "engine/scene/Engine.h"

namespace lf {

MoverHooks& MoverHooks::Current() { return Engine::Current().Static<MoverHooks>(); }

std::optional<float> MoverHooks::EndlessMoveSpeed() {
    const MoverHooks& hooks = Current();
    return hooks.endlessMoveSpeed ? hooks.endlessMoveSpeed() : std::nullopt;
}

}  // namespace lf
