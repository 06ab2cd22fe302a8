/*
 * Fetches the hooks from the current engine's statics rather than a global.
 */
#include "level/bosses/BossHooks.h"

#include "engine/scene/Engine.h"

namespace lf {

BossHooks& BossHooks::Current() { return Engine::Current().Static<BossHooks>(); }

}  // namespace lf
