#pragma once
// The endless run's pace: the world speed at a distance run, and the score, in whole metres.
#include <cstdint>

namespace lf {

// 3 m/s rising smoothly to 4 m/s over the first 80 m, then 0.01 m/s more for every further full 4 m.
float EndlessMoveSpeedAt(float travelledMetres);
int32_t EndlessMetres(float travelledMetres);

}  // namespace lf
