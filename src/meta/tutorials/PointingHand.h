#pragma once
// A lesson's hand: while shown it nods towards what it points at, and comes back to its place when hidden.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace lf {

class PointingHand : public Component {
public:
    // How far, in canvas units, and which way the hand nods.
    Vec2 nod{0, -30};
    float halfPeriod = 0.35f;  // seconds

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 _home{0, 0};
    bool _homeKnown = false;
    Tween _tween;
};

}  // namespace lf
