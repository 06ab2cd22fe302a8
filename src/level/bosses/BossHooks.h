#pragma once
// What the bosses need of the daily quests: a boss killed, a boss killed without a soldier lost since the squad
// met it, and the run's soldier losses so far. The quest runtime fills these when it registers; empty entries
// mean there is none, and the report is skipped.
#include <cstdint>
#include <functional>

namespace lf {

struct BossHooks {
    std::function<void()> recordQuestBossKilled;
    std::function<void()> recordQuestBossKilledWithoutLoss;
    std::function<int64_t()> questSoldierLosses;

    bool HasQuestRuntime() const { return static_cast<bool>(questSoldierLosses); }

    // The hooks of the current world.
    static BossHooks& Current();
};

}  // namespace lf
