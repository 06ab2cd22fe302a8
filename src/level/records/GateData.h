#pragma once
// A gate with one or more integer sides, and the hit table that the shootable gates share: for gate values in
// a range, the hit points of one value step and the cooldown after it.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "level/records/RecordField.h"

namespace lf {

struct GateConfig {
    float valueFrom = 0;  // either end of the range may be the larger
    float valueTo = 0;
    float coolDown = 0;  // seconds
    float damageLevel = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("valueFrom", &GateConfig::valueFrom), Field("valueTo", &GateConfig::valueTo),
                          Field("coolDown", &GateConfig::coolDown), Field("damageLevel", &GateConfig::damageLevel)};
    }
    friend bool operator==(const GateConfig&, const GateConfig&) = default;
};

struct GateData {
    glm::vec3 pos{};
    glm::vec3 rot{};
    glm::vec3 scale{};
    float slot = 0;  // width in thirds of the lane width
    bool half = false;
    // One value per side: exactly one makes a single gate, any other count a gate of several sides.
    std::vector<int32_t> values;
    int32_t maxValue = 0;
    int32_t segmentPerSlot = 0;
    int32_t minSegment = 0;
    std::vector<GateConfig> gateConfigs;

    static constexpr auto Fields() {
        return std::tuple{Field("pos", &GateData::pos),
                          Field("rot", &GateData::rot),
                          Field("scale", &GateData::scale),
                          Field("slot", &GateData::slot),
                          Field("half", &GateData::half),
                          Field("values", &GateData::values),
                          Field("maxValue", &GateData::maxValue),
                          Field("segmentPerSlot", &GateData::segmentPerSlot),
                          Field("minSegment", &GateData::minSegment),
                          Field("gateConfigs", &GateData::gateConfigs)};
    }
    friend bool operator==(const GateData&, const GateData&) = default;
};

}  // namespace lf
