#pragma once
// A barrel on the track, and its twin the barrier, which the builders place as a barrel from another pool.
#include <glm/vec3.hpp>

#include "level/records/RecordField.h"
#include "level/records/RewardBonusData.h"

namespace lf {

struct BarrelData {
    glm::vec3 pos{};
    glm::vec3 rot{};
    glm::vec3 scale{};
    float hp = 0;
    RewardBonusData reward;

    static constexpr auto Fields() {
        return std::tuple{Field("pos", &BarrelData::pos), Field("rot", &BarrelData::rot),
                          Field("scale", &BarrelData::scale), Field("hp", &BarrelData::hp),
                          Field("reward", &BarrelData::reward)};
    }
    friend bool operator==(const BarrelData&, const BarrelData&) = default;
};

struct BarrierData {
    glm::vec3 pos{};
    glm::vec3 rot{};
    glm::vec3 scale{};
    float hp = 0;
    RewardBonusData reward;  // an absent reward reads as one that pays neither coins nor a weapon

    static constexpr auto Fields() {
        return std::tuple{Field("pos", &BarrierData::pos), Field("rot", &BarrierData::rot),
                          Field("scale", &BarrierData::scale), Field("hp", &BarrierData::hp),
                          Field("reward", &BarrierData::reward)};
    }
    // The barrel that the builders place for this barrier.
    BarrelData AsBarrel() const { return {pos, rot, scale, hp, reward}; }
    friend bool operator==(const BarrierData&, const BarrierData&) = default;
};

}  // namespace lf
