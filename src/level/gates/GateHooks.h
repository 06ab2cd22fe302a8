#pragma once
// What a gate passed by the squad reports to the meta game: the daily-quest runtime fills its entry when it
// registers; an empty entry means there is none, and the report is skipped.
#include <functional>

namespace lf {

struct GateHooks {
    // One more gate passed.
    std::function<void()> questGatePassed;

    // The hooks of the current world.
    static GateHooks& Current();
};

}  // namespace lf
