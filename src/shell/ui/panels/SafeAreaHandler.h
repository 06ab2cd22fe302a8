#pragma once
// Fits a panel's rectangle into the screen's safe area, keeping room at the bottom for the banner ad while ads
// are on, or reaching up to the canvas's top.
#include <cstdint>

#include "engine/scene/Component.h"

namespace lf {

class SafeAreaHandler : public Component {
public:
    // The height kept free for the banner ad, in canvas units.
    static constexpr float s_adOffset = 200;

    bool offsetForAd = true;
    // Reach the canvas's top instead of the safe area's.
    bool lockMaxY = false;

    // Recomputes the anchors from the canvas, the safe area and the ad switch.
    void SetView();
    void OnUpdated() { SetView(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The desktop's window can be resized, which moves the safe area.
    void LateUpdate() override;

    uint64_t _screenVersion = 0;
};

}  // namespace lf
