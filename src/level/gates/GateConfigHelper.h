#pragma once
// The hit table of shootable gates: for a gate value, the hit points of one value step and the cooldown after
// it. Values below the lowest range take the lowest, values above the highest take the highest, and a value in
// a gap between ranges takes the range that ends last below it.
#include <span>

#include "level/records/GateData.h"

namespace lf {

class GateConfigHelper {
public:
    static constexpr float Epsilon = 0.0001f;
    static constexpr float kMinDamageLevel = 0.0001f;  // hit points of a step are never 0

    // Without configs the outputs are cooldown 0 and hit points 1, and the result false.
    static bool TryGetConfig(std::span<const GateConfig> configs, float value, float& coolDown, float& damageLevel);
    // Positions of the config with the smallest low end and of the one with the largest high end; the earlier
    // wins a tie, -1 when there are none.
    static int GetFirstConfigIndex(std::span<const GateConfig> configs);
    static int GetLastConfigIndex(std::span<const GateConfig> configs);
    // One config's cooldown and hit points with their floors.
    static void ApplyConfig(const GateConfig& config, float& coolDown, float& damageLevel);

private:
    static int FindContaining(std::span<const GateConfig> configs, float value);
    static int FindLastEndingBelow(std::span<const GateConfig> configs, float value);
};

}  // namespace lf
