#pragma once
// A tower of stacked tires on the track: its placement, the hit points of the whole tower and what it pays.
#include <cstdint>
#include <glm/vec3.hpp>

#include "level/records/RecordField.h"
#include "level/records/RewardBonusData.h"

namespace lf {

struct TireTowerData {
    glm::vec3 pos{};
    glm::vec3 rot{};
    glm::vec3 scale{};
    float hp = 0;
    int32_t amountTire = 0;  // at least 1 in any level the level tool lets through
    RewardBonusData reward;

    static constexpr auto Fields() {
        return std::tuple{Field("pos", &TireTowerData::pos),
                          Field("rot", &TireTowerData::rot),
                          Field("scale", &TireTowerData::scale),
                          Field("hp", &TireTowerData::hp),
                          Field("amountTire", &TireTowerData::amountTire),
                          Field("reward", &TireTowerData::reward)};
    }
    friend bool operator==(const TireTowerData&, const TireTowerData&) = default;
};

}  // namespace lf
