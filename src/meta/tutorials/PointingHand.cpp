/*
 * Swings the hand between its resting position and that position plus `nod` in an endless tween,
 * there and back in twice `halfPeriod`.
 */
#include "meta/tutorials/PointingHand.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace lf {

void PointingHand::OnEnable() {
    auto* rect = dynamic_cast<RectTransform*>(&Owner().Tf());
    if (!rect) return;
    // Recorded once, so that a later enable starts from the same place and cannot drift.
    if (!_homeKnown) {
        _home = rect->AnchoredPosition();
        _homeKnown = true;
    }
    rect->SetAnchoredPosition(_home);
    _tween = Tween::FromTo(_home, _home + nod, Seconds(halfPeriod), [rect](Vec2 at) { rect->SetAnchoredPosition(at); })
                 .SetEase(Ease::InOutSine)
                 .SetLoops(-1, LoopType::Yoyo)
                 .SetLink(Owner());
}

void PointingHand::OnDisable() {
    _tween.Kill();
    if (auto* rect = dynamic_cast<RectTransform*>(&Owner().Tf()); rect && _homeKnown) rect->SetAnchoredPosition(_home);
}

}  // namespace lf
