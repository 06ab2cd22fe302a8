#include "level/endless/EndlessPace.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace lf {
namespace {

constexpr float kRampMetres = 80;
constexpr float kStartSpeed = 3;    // metres per second
constexpr float kRampGain = 1;      // metres per second gained over the ramp
constexpr int32_t kStepMetres = 4;  // past the ramp, one step of speed every 4 whole metres
constexpr float kSpeedPerStep = 0.01f;

}  // namespace

int32_t EndlessMetres(float travelledMetres) { return FloorToInt(std::max(travelledMetres, 0.0f)); }

float EndlessMoveSpeedAt(float travelledMetres) {
    if (travelledMetres < kRampMetres)
        return kStartSpeed + kRampGain * std::clamp(travelledMetres / kRampMetres, 0.0f, 1.0f);
    const int32_t steps = (EndlessMetres(travelledMetres) - static_cast<int32_t>(kRampMetres)) / kStepMetres;
    return kStartSpeed + kRampGain + kSpeedPerStep * static_cast<float>(steps);
}

}  // namespace lf
