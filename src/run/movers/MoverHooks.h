#pragma once
// What the movers need of the mode flow: in endless mode the world moves at the endless track's speed.
// Start-up or the mode controller fills this in; empty, every mover keeps its own speed.
#include <functional>
#include <optional>

namespace lf {

struct MoverHooks {
    // Metres per second while the game is in endless mode; none in level mode or without a main controller.
    std::function<std::optional<float>()> endlessMoveSpeed;

    // The hooks of the current world.
    static MoverHooks& Current();
    static std::optional<float> EndlessMoveSpeed();
};

}  // namespace lf
