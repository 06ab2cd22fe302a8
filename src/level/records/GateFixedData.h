#pragma once
// A gate of several fixed sides, each adding or multiplying by its own value; the sides run left to right.
#include <glm/vec3.hpp>
#include <vector>

#include "level/records/RecordField.h"

namespace lf {

struct GateFixedSide {
    bool isMulti = false;
    float value = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("isMulti", &GateFixedSide::isMulti), Field("value", &GateFixedSide::value)};
    }
    friend bool operator==(const GateFixedSide&, const GateFixedSide&) = default;
};

struct GateFixedData {
    glm::vec3 pos{};
    glm::vec3 rot{};
    glm::vec3 scale{};
    float slot = 0;
    std::vector<GateFixedSide> values;

    static constexpr auto Fields() {
        return std::tuple{Field("pos", &GateFixedData::pos), Field("rot", &GateFixedData::rot),
                          Field("scale", &GateFixedData::scale), Field("slot", &GateFixedData::slot),
                          Field("values", &GateFixedData::values)};
    }
    friend bool operator==(const GateFixedData&, const GateFixedData&) = default;
};

}  // namespace lf
