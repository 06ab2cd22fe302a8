#pragma once
// Tweens, pauses and callbacks placed on one timeline that plays as a single tween: it loops, takes a clock, a
// link and callbacks, and can be awaited like any tween. A tween placed in a sequence belongs to it: it no
// longer plays on its own, and it ends with the sequence. Each placed tween reads its start value when the
// timeline first reaches it. Build the sequence in one go; it starts playing in the next tasks phase.
//
// Going backwards (a yoyo loop) the placed tweens run backwards, but the callbacks are called only going
// forwards. Incremental loops of a sequence restart like Restart loops.
#include "engine/scene/Tween.h"

namespace lf {

class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    static TweenSequence Create();

    // Places `tween` after everything placed so far.
    TweenSequence& Append(Tween tween);
    // Places `tween` at the start of the last appended item (with it, not after it).
    TweenSequence& Join(Tween tween);
    TweenSequence& AppendInterval(Seconds interval);
    TweenSequence& AppendCallback(TweenCallback callback);
    TweenSequence& InsertCallback(Seconds at, TweenCallback callback);

private:
    explicit TweenSequence(Tween tween) : Tween(tween) {}
};

}  // namespace lf
