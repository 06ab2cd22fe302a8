#pragma once
// A containment pod: an obstacle that releases soldiers to the squad when it breaks, instead of paying coins.
#include <cstdint>
#include <glm/vec3.hpp>

#include "level/records/RecordField.h"

namespace lf {

struct ContainmentPodData {
    glm::vec3 pos{};
    glm::vec3 rot{};
    glm::vec3 scale{};
    float hp = 0;
    int32_t reward = 0;  // soldiers released

    static constexpr auto Fields() {
        return std::tuple{Field("pos", &ContainmentPodData::pos), Field("rot", &ContainmentPodData::rot),
                          Field("scale", &ContainmentPodData::scale), Field("hp", &ContainmentPodData::hp),
                          Field("reward", &ContainmentPodData::reward)};
    }
    friend bool operator==(const ContainmentPodData&, const ContainmentPodData&) = default;
};

}  // namespace lf
