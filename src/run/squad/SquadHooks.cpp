/*
 * Looks the hooks up through the current engine, which holds them.
 */
#include "run/squad/SquadHooks.h"

#include "engine/scene/Engine.h"

namespace lf {

SquadHooks& SquadHooks::Current() { return Engine::Current().Static<SquadHooks>(); }

}  // namespace lf
