#pragma once
// The animation state of one figure, evaluated in the vertex shader: a clip, how far through its cycle, and the
// lean and kick laid over it. The crowd writes one of these per figure; the draw calls stay the same.
#include <cstdint>

namespace lf {

enum class FigureClip : uint8_t {
    Idle,     // standing, breathing
    Walk,     // arms swinging
    Run,      // arms swinging, leaning into the run
    AimIdle,  // standing with the weapon raised
    AimRun,   // running with the weapon raised
    Reach,    // walking with the arms held out ahead
    Fall,     // phase 0..1 tips the figure over backwards
};

struct FigurePose {
    FigureClip clip = FigureClip::Idle;
    float phase = 0;  // cycles through the clip; only the fraction counts, but for Fall, which holds at 1
    float lean = 0;   // -1..1, sideways into a turn (positive leans right)
    float kick = 0;   // 0..1, the recoil of a shot, highest just after it

    friend bool operator==(const FigurePose&, const FigurePose&) = default;
};

}  // namespace lf
