#pragma once
// What the squad tells the daily quests, beside the bosses' and the enemies' own quest hooks. The quest runtime
// fills the entries while it runs; an empty entry means no quests are counting, and the call is skipped.
#include <cstdint>
#include <functional>

namespace lf {

struct SquadHooks {
    // The squad reached a size, and one soldier was lost.
    std::function<void(int32_t soldiers)> recordQuestSoldiers;
    std::function<void()> recordQuestSoldierLost;

    // The hooks of the current world.
    static SquadHooks& Current();
};

}  // namespace lf
