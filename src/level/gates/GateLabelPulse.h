#pragma once
// The pulse that every shootable gate gives its number when the number changes: the label swells to 1.2 times
// its size in 0.05 s, takes the new text, and settles back in 0.05 s. Starting a pulse ends the one before.
#include "engine/scene/Tween.h"

namespace lf {

class TextMesh;
class Transform;

namespace GateLabelPulse {

inline constexpr float kSwellScale = 1.2f;
inline constexpr Seconds kHalfTime = 50ms;

// The two halves; each replaces the tween in `motion`. Awaiting the result gives false when the pulse was
// ended early, in which case the waiting step should give up.
TweenAwaiter Swell(Tween& motion, Transform& label);
TweenAwaiter Settle(Tween& motion, Transform& label);
// Ends a pulse where it stands and puts the label back to its own size, for a gate that goes back to its pool.
void Stop(Tween& motion, TextMesh* label);

}  // namespace GateLabelPulse

}  // namespace lf
