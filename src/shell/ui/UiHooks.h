#pragma once
// What the panels and widgets need of the ad service above them: whether ads are on, and when they were
// removed. Start-up fills the hook once the service exists; unfilled, ads count as on, as on a fresh install.
#include <functional>

#include "engine/core/Signal.h"

namespace lf {

struct UiHooks {
    // Whether ads are on (the progress facade).
    std::function<bool()> isAd;
    // Raised by the ad service when the player removed ads.
    Signal<> adRemoved;

    // The hooks of the current world.
    static UiHooks& Current();

    static bool IsAd();
};

}  // namespace lf
