/*
 * Works out a figure's joints from one sine and one cosine of its place in the cycle. Lean sets
 * the roll first, the clip then writes the joints it moves, and kick is laid over the result last.
 * Joints a clip leaves alone stay at zero, and nothing is kept between calls.
 */
#include "engine/render/FigurePose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lf {

FigureJoints EvaluateClip(const FigurePose& pose) {
    // Subtracting the floor wraps negative phases too: -0.25 becomes 0.75.
    const float t = (pose.phase - std::floor(pose.phase)) * 2 * std::numbers::pi_v<float>;
    const float s = std::sin(t), c = std::cos(t);
    const float kick = std::clamp(pose.kick, 0.0f, 1.0f);
    FigureJoints j;
    j.roll = -0.22f * std::clamp(pose.lean, -1.0f, 1.0f);
    const float aim = -1.45f;
    switch (pose.clip) {
        case FigureClip::Idle:
            j.armLeft = 0.06f * s, j.armRight = -0.06f * s, j.bounce = 0.012f * s, j.head = 0.04f * c;
            break;
        case FigureClip::Walk:
            j.legLeft = 0.5f * s, j.legRight = -0.5f * s, j.armLeft = -0.4f * s, j.armRight = 0.4f * s;
            // The absolute cosine bounces twice a cycle, once a step: highest as the legs pass (s
            // = 0), zero at full stride.
            j.bounce = 0.035f * std::abs(c), j.body = 0.05f;
            break;
        case FigureClip::Run:
            j.legLeft = 0.85f * s, j.legRight = -0.85f * s, j.armLeft = -0.75f * s, j.armRight = 0.75f * s;
            j.bounce = 0.07f * std::abs(c), j.body = 0.22f, j.head = -0.12f;
            break;
        case FigureClip::AimIdle:
            j.armLeft = aim + 0.03f * s, j.armRight = aim + 0.03f * s, j.bounce = 0.01f * s;
            break;
        case FigureClip::AimRun:
            j.legLeft = 0.8f * s, j.legRight = -0.8f * s, j.armLeft = aim + 0.06f * c, j.armRight = aim + 0.06f * c;
            j.bounce = 0.06f * std::abs(c), j.body = 0.14f, j.head = -0.1f;
            break;
        case FigureClip::Reach:
            j.legLeft = 0.45f * s, j.legRight = -0.45f * s;
            j.armLeft = -1.35f + 0.12f * s, j.armRight = -1.35f - 0.12f * s;
            j.bounce = 0.03f * std::abs(c), j.body = 0.1f, j.roll += 0.06f * s;
            break;
        case FigureClip::Fall: {
            // Reads the phase itself, as its fraction would turn 1 into 0 and stand the fallen
            // figure up again. The ease starts fast and settles: at 0.5, e is 0.75 and the fall
            // -1.125.
            const float f = std::clamp(pose.phase, 0.0f, 1.0f);
            const float e = 1 - (1 - f) * (1 - f);
            j.fall = -1.5f * e, j.armLeft = -2.6f * e, j.armRight = -2.4f * e, j.legLeft = -0.4f * e;
            j.head = 0.3f * e;
            break;
        }
    }
    // Must follow the switch, whose plain assignments would overwrite it.
    j.body -= 0.16f * kick;
    j.armLeft -= 0.3f * kick, j.armRight -= 0.3f * kick;
    j.recoil = 0.1f * kick;
    return j;
}

}  // namespace lf
