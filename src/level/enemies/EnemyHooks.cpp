/*
 * Hands out the hooks kept by the current engine instance.
 */
#include "level/enemies/EnemyHooks.h"

#include "engine/scene/Engine.h"

namespace lf {

EnemyHooks& EnemyHooks::Current() { return Engine::Current().Static<EnemyHooks>(); }

}  // namespace lf
