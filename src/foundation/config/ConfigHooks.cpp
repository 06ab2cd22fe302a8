/*
 * Fetches the hooks from the engine's per-world static storage.
 */
#include "foundation/config/ConfigHooks.h"

#include "engine/scene/Engine.h"

namespace lf {

ConfigHooks& ConfigHooks::Current() { return Engine::Current().Static<ConfigHooks>(); }

}  // namespace lf
