/*
 * Turns a gate's number and the squad's size into a count to add or remove, and hands such a count
 * to the crowd. The calculators keep no state, so a change can be worked out before it is applied.
 */
#include "level/gates/GateSquadChange.h"

#include "engine/core/Math.h"
#include "run/squad/CrowdManager.h"

namespace lf {

SquadChange MultiGateChange(float multiplier, int32_t squad) {
    const float n = static_cast<float>(squad);
    if (multiplier >= 1) return {.add = RoundToInt((multiplier - 1) * n)};
    // Rounds the soldiers kept, not those lost: 0.5 with a squad of 5 keeps 2 (2.5 to even) and
    // removes 3, where RewardGateChange removes 2.
    return {.remove = squad - RoundToInt(multiplier * n)};
}

SquadChange RewardGateChange(bool isMulti, float value, int32_t squad) {
    const float n = static_cast<float>(squad);
    if (isMulti) {
        if (value >= 1) return {.add = RoundToInt((value - 1) * n)};
        return {.remove = RoundToInt((1 - value) * n)};
    }
    if (value >= 0) return {.add = TruncToInt(value)};
    return {.remove = TruncToInt(-value)};
}

SquadChange FixedSideChange(bool isMulti, float value, int32_t squad) {
    const float n = static_cast<float>(squad);
    if (isMulti) {
        if (value < 1) return {.remove = TruncToInt((1 - value) * n)};
        // With 1.75 and a squad of 5 the gain of 3.75 becomes 3; RewardGateChange gives 4.
        return {.add = TruncToInt((value - 1) * n)};
    }
    if (value >= 0) return {.add = TruncToInt(value)};
    return {.remove = TruncToInt(-value)};
}

int32_t CurrentSquadSize() { return CrowdManager::Instance().AgentCount(); }

void ApplySquadChange(SquadChange change) {
    CrowdManager& crowd = CrowdManager::Instance();
    if (change.add > 0) crowd.AddMany(change.add, true);
    if (change.remove > 0) crowd.RemoveMany(change.remove, DefeatCause::Gate);
}

}  // namespace lf
