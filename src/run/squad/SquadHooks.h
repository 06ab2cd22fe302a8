#pragma once
// What the player's side needs of managers that come with the level and the meta game: the bosses (stopped at
// a defeat, and the level's progress), the enemy crowd (told its target at each level start), the attempt
// analytics and the daily quests. Each of those managers fills its entries when it starts; an empty entry
// means the manager does not exist, and the call is skipped.
#include <cstdint>
#include <functional>

namespace lf {

class Transform;

struct SquadHooks {
    std::function<void()> stopBosses;
    std::function<int32_t()> levelProgress;  // percent, 0 to 100
    std::function<void(Transform* player)> initEnemyCrowd;
    std::function<void(int32_t soldiers)> recordAttemptSoldiers;
    // The daily-quest runtime: the squad reached a size, and one soldier was lost.
    std::function<void(int32_t soldiers)> recordQuestSoldiers;
    std::function<void()> recordQuestSoldierLost;

    // The hooks of the current world.
    static SquadHooks& Current();
};

}  // namespace lf
