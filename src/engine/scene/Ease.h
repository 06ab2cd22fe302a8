#pragma once
// The shapes that tweens follow from start to end: a map of progress in 0..1 to an eased fraction, which the
// back and elastic shapes take beyond 0..1 on purpose.
#include <cstdint>

namespace lf {

enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far the back shapes swing past their ends; this value overshoots by about a tenth.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased fraction at progress `t` (clamped to 0..1). `overshoot` shapes the back eases; for the elastic
// ones it is the amplitude, counted from 1.
float ApplyEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace lf
