/*
 * Holds the plain data of a multiplier gate and describes it through Fields, where a new member
 * needs its own entry to be known by its JSON name; equality picks it up without one.
 */
#pragma once
// A multiplier gate: its placement and width, the multiplier it starts at, steps by and stops at, and its hits.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "level/records/GateData.h"
#include "level/records/RecordField.h"

namespace lf {

struct GateMultiData {
    glm::vec3 pos{};
    glm::vec3 rot{};
    glm::vec3 scale{};
    float slot = 0;
    float value = 0;
    float incValue = 0;
    float maxValue = 0;
    int32_t displayDecimals = 0;
    // Shares its row type with GateData, so a change to GateConfig affects both kinds of gate.
    std::vector<GateConfig> gateConfigs;

    static constexpr auto Fields() {
        return std::tuple{Field("pos", &GateMultiData::pos),
                          Field("rot", &GateMultiData::rot),
                          Field("scale", &GateMultiData::scale),
                          Field("slot", &GateMultiData::slot),
                          Field("value", &GateMultiData::value),
                          Field("incValue", &GateMultiData::incValue),
                          Field("maxValue", &GateMultiData::maxValue),
                          Field("displayDecimals", &GateMultiData::displayDecimals),
                          Field("gateConfigs", &GateMultiData::gateConfigs)};
    }
    // Compares floats exactly and the hit table row by row in order, so a NaN makes a record
    // unequal even to itself.
    friend bool operator==(const GateMultiData&, const GateMultiData&) = default;
};

}  // namespace lf
