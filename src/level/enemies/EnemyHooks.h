#pragma once
// What an enemy's death reports to the meta game: the daily-quest runtime fills its entry when it registers;
// an empty entry means there is none, and the report is skipped.
#include <functional>

namespace lf {

struct EnemyHooks {
    std::function<void()> questEnemyKilled;

    // The hooks of the current world.
    static EnemyHooks& Current();
};

}  // namespace lf
