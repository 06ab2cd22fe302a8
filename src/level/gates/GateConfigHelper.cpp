/*
 * Picks one config for a gate value and copies its cooldown and hit points out with floors
 * applied. The two ends of a range may be given in either order, since comparisons go through
 * LowEnd and HighEnd. Helpers return list positions, with -1 for no match, so the empty list has
 * to be turned away before any position is used as an index.
 */
#include "level/gates/GateConfigHelper.h"

#include <algorithm>

namespace lf {
namespace {

float LowEnd(const GateConfig& config) { return std::min(config.valueFrom, config.valueTo); }
float HighEnd(const GateConfig& config) { return std::max(config.valueFrom, config.valueTo); }

}  // namespace

bool GateConfigHelper::TryGetConfig(std::span<const GateConfig> configs, float value, float& coolDown,
                                    float& damageLevel) {
    // Set before the empty check, so a caller that ignores the result still gets usable numbers.
    coolDown = 0;
    damageLevel = 1;
    if (configs.empty()) return false;
    const int first = GetFirstConfigIndex(configs);
    const int last = GetLastConfigIndex(configs);
    int chosen;
    if (value < LowEnd(configs[size_t(first)]) - Epsilon) {
        chosen = first;
    } else if (value > HighEnd(configs[size_t(last)]) + Epsilon) {
        chosen = last;
    } else {
        chosen = FindContaining(configs, value);
        // With ranges 1 to 5 and 10 to 20, a value of 7 lies in neither; the first ends below it
        // and is taken.
        if (chosen < 0) chosen = FindLastEndingBelow(configs, value);
        // A NaN value fails every comparison above and ends up here.
        if (chosen < 0) chosen = first;
    }
    ApplyConfig(configs[size_t(chosen)], coolDown, damageLevel);
    return true;
}

int GateConfigHelper::GetFirstConfigIndex(std::span<const GateConfig> configs) {
    int best = -1;
    for (size_t i = 0; i < configs.size(); ++i)
        if (best < 0 || LowEnd(configs[i]) < LowEnd(configs[size_t(best)])) best = static_cast<int>(i);
    return best;
}

int GateConfigHelper::GetLastConfigIndex(std::span<const GateConfig> configs) {
    int best = -1;
    for (size_t i = 0; i < configs.size(); ++i)
        if (best < 0 || HighEnd(configs[i]) > HighEnd(configs[size_t(best)])) best = static_cast<int>(i);
    return best;
}

void GateConfigHelper::ApplyConfig(const GateConfig& config, float& coolDown, float& damageLevel) {
    coolDown = std::max(config.coolDown, 0.0f);
    // A record's 0 becomes 0.0001, so a hit whose damage was cut to 0 cannot complete a step.
    damageLevel = std::max(config.damageLevel, kMinDamageLevel);
}

int GateConfigHelper::FindContaining(std::span<const GateConfig> configs, float value) {
    // The first match in list order wins: with 1 to 5 and 5 to 9, a value of 5 takes the earlier
    // entry.
    for (size_t i = 0; i < configs.size(); ++i)
        if (LowEnd(configs[i]) - Epsilon <= value && value <= HighEnd(configs[i]) + Epsilon) return static_cast<int>(i);
    return -1;
}

int GateConfigHelper::FindLastEndingBelow(std::span<const GateConfig> configs, float value) {
    int found = -1;
    // Later matches overwrite earlier ones; in a list ordered by rising ends this leaves the
    // nearest range below.
    for (size_t i = 0; i < configs.size(); ++i)
        if (HighEnd(configs[i]) - Epsilon <= value) found = static_cast<int>(i);
    return found;
}

}  // namespace lf
