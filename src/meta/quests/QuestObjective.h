#pragma once
// What a daily quest asks of the player. The values are stored and configured by name.
#include <cstdint>

#include "foundation/save/EnumNames.h"

namespace lf {

enum class QuestObjective : int32_t {
    DestroyTires = 0,
    UpgradeWeapon = 1,
    KillEnemies = 2,
    ReachSoldiers = 3,
    ReachDps = 4,
    WinLevels = 5,
    PassGates = 6,
    UpgradeFireRate = 7,
    UpgradeRevenue = 8,
    KillBosses = 9,
    KillBossWithoutLoss = 10,
    FinishWithSoldiers = 11,
};

template <>
struct EnumNames<QuestObjective> {
    static std::span<const std::pair<QuestObjective, std::string_view>> Table() {
        using enum QuestObjective;
        static constexpr std::pair<QuestObjective, std::string_view> table[] = {
            {DestroyTires, "DestroyTires"},
            {UpgradeWeapon, "UpgradeWeapon"},
            {KillEnemies, "KillEnemies"},
            {ReachSoldiers, "ReachSoldiers"},
            {ReachDps, "ReachDps"},
            {WinLevels, "WinLevels"},
            {PassGates, "PassGates"},
            {UpgradeFireRate, "UpgradeFireRate"},
            {UpgradeRevenue, "UpgradeRevenue"},
            {KillBosses, "KillBosses"},
            {KillBossWithoutLoss, "KillBossWithoutLoss"},
            {FinishWithSoldiers, "FinishWithSoldiers"},
        };
        return table;
    }
};

// Progress toward these keeps the best value reported; every other objective adds up.
inline bool KeepsMaximum(QuestObjective objective) {
    return objective == QuestObjective::ReachSoldiers || objective == QuestObjective::ReachDps;
}

}  // namespace lf
