/*
 * Derives both clocks from one count of elapsed seconds, which BeginFrame advances without
 * waiting, so the same frames and clock moves give the same times on every run. The surface stays
 * null until EnableDrawing creates it.
 */
#include "engine/host/HeadlessHost.h"

#include <cmath>

#include "engine/host/GlSurface.h"
#include "engine/scene/Engine.h"

namespace lf {

HeadlessHost::HeadlessHost(Options options) : _options(std::move(options)) {
    _device.installTimeMs = _options.startUtcMs;
    _device.updateTimeMs = _options.startUtcMs;
}

// Defined here because the header only forward-declares GlSurface, and unique_ptr needs the
// complete type to delete it.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::EnableDrawing() {
    if (_surface) return;
    GlSurfaceOptions options;
    options.width = static_cast<int>(_options.screenSize.x);
    options.height = static_cast<int>(_options.screenSize.y);
    options.resizable = false;
    _surface = std::make_unique<GlSurface>(options);
}

int64_t HeadlessHost::UtcNowMilliseconds() const {
    // Three frames make 0.05 s, so the clock reads the start plus 50 ms; rounding the total keeps
    // per-frame rounding from adding up.
    return _options.startUtcMs + static_cast<int64_t>(std::llround(_elapsed * 1000.0)) + _clockOffsetMs;
}

bool HeadlessHost::PumpEvents(Engine& engine) {
    engine.SetScreenSize(_options.screenSize);
    return !_quit;
}

double HeadlessHost::BeginFrame() {
    _elapsed += kFrameSeconds;
    return kFrameSeconds;
}

}  // namespace lf
