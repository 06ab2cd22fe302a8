#pragma once
// Fits its object's rectangle to the screen's safe area, leaving room at the bottom when asked (for a banner),
// or reaching up to the canvas's top. Its object should be a direct child of the canvas.
#include "engine/scene/Component.h"

namespace lf {

class SafeAreaFitter : public Component {
public:
    float bottomReserve = 0;  // canvas units kept free above the safe area's bottom
    bool lockTop = false;     // reach the top of the canvas instead of the safe area's

    // Recomputes the anchors; done when enabled and whenever the screen or its safe area changes.
    void Refresh();

private:
    void OnEnable() override { Refresh(); }
    void LateUpdate() override;

    uint64_t _screenVersion = 0;
};

}  // namespace lf
