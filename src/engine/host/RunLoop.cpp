/*
 * Runs one frame in a fixed order, input, timing, world, presentation, and stops after input once
 * PumpEvents returns false.
 */
#include "engine/host/RunLoop.h"

#include "engine/host/Host.h"
#include "engine/scene/Engine.h"

namespace lf {

bool RunFrame(Host& host, Engine& engine) {
    if (!host.PumpEvents(engine)) return false;
    const double seconds = host.BeginFrame();
    engine.Frame(seconds);
    host.EndFrame();
    return true;
}

}  // namespace lf
