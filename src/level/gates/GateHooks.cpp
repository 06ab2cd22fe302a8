#include "level/gates/GateHooks.h"

#include "engine/scene/Engine.h"

namespace lf {

// Fetched through the current engine rather than from a process-wide variable.
GateHooks& GateHooks::Current() { return Engine::Current().Static<GateHooks>(); }

}  // namespace lf
