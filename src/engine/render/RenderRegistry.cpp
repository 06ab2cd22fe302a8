/*
 * Both lookups go through the current engine, so their results change when another engine becomes
 * current.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/render/RenderEnvironment.h"
#include "engine/scene/Engine.h"

namespace lf {

RenderRegistry& RenderRegistry::Current() { return Engine::Current().Static<RenderRegistry>(); }

RenderEnvironment& RenderEnvironment::Current() { return Engine::Current().Static<RenderEnvironment>(); }

}  // namespace lf
