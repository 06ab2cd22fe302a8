#pragma once
// The animation state of one figure: a clip, how far through its cycle, and the lean and kick laid over it. The
// crowd writes one of these per figure; the renderer turns it into joint angles once per figure for the vertex
// shader, and the still-frame baker poses meshes with the same angles.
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

// A figure's joints in one frame of its clip: radians, and metres for the bounce and the weapon's recoil.
struct FigureJoints {
    float legLeft = 0, legRight = 0, armLeft = 0, armRight = 0, head = 0, body = 0, roll = 0, fall = 0;
    float bounce = 0, recoil = 0;
};

FigureJoints EvaluateClip(const FigurePose& pose);

}  // namespace lf
