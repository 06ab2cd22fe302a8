/*
 * Reads the flag from the current engine's static storage, where first use creates it as focused.
 */
#include "engine/scene/ApplicationFocus.h"

#include "engine/scene/Engine.h"

namespace lf {

bool ApplicationFocus::Has() { return !Engine::HasCurrent() || Engine::Current().Static<ApplicationFocus>().focused; }

}  // namespace lf
