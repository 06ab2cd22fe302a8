#pragma once
// What the panels and widgets need of the services above them: whether ads are on and when they were removed,
// and the answer of a condition group. Start-up fills the hooks once those services exist; unfilled, each
// answers as on a fresh install: ads on, every condition group met.
#include <functional>

#include "engine/core/Signal.h"

namespace lf {

class Component;
class ConditionGroup;

struct UiHooks {
    // Whether ads are on (the progress facade).
    std::function<bool()> isAd;
    // Whether a condition group is met for the component that asks.
    std::function<bool(const ConditionGroup& group, Component& handler)> conditionValid;
    // Raised by the ad service when the player removed ads.
    Signal<> adRemoved;

    // The hooks of the current world.
    static UiHooks& Current();

    static bool IsAd();
    static bool IsValid(const ConditionGroup& group, Component& handler);
};

}  // namespace lf
