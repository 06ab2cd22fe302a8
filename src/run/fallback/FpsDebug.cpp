#include "run/fallback/FpsDebug.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace lf {

void FpsDebug::Update() {
    ++_frameCount;
    _elapsedTime += Time::UnscaledDeltaTime();
    if (_elapsedTime < refreshTime) return;
    _fps = static_cast<float>(_frameCount) / _elapsedTime;
    // Whole frames a second, halves rounded away from zero.
    if (text) text->SetText(fmt::format("FPS: {}", std::lround(_fps)));
    _frameCount = 0;
    _elapsedTime = 0;
}

}  // namespace lf
