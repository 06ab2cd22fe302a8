/*
 * Runs a pulse in two halves on one tween owned by the caller, who awaits Swell, changes the text
 * and then awaits Settle.
 */
#include "level/gates/GateLabelPulse.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/Transform.h"

namespace lf::GateLabelPulse {

TweenAwaiter Swell(Tween& motion, Transform& label) {
    motion.Kill();
    motion = Tween::LocalScale(label, kSwellScale, kHalfTime);
    return motion.Ended();
}

TweenAwaiter Settle(Tween& motion, Transform& label) {
    motion.Kill();
    motion = Tween::LocalScale(label, 1.0f, kHalfTime);
    return motion.Ended();
}

void Stop(Tween& motion, TextMesh* label) {
    motion.Kill();
    // Killing the tween leaves the scale wherever it had got to.
    if (label) label->Tf().SetLocalScale(Vec3(1.0f));
}

}  // namespace lf::GateLabelPulse
