#pragma once
// A group of bosses that the squad meets together, and whether it holds the level's end boss and blocks the run.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "level/records/BossType.h"
#include "level/records/RecordField.h"

namespace lf {

struct BossData {
    glm::vec3 pos{};
    glm::vec3 rot{};
    glm::vec3 scale{};
    BossType type = BossType::Brute;
    float hp = 0;
    std::vector<int32_t> killPerSkills;  // by skill index

    static constexpr auto Fields() {
        return std::tuple{Field("pos", &BossData::pos),     Field("rot", &BossData::rot),
                          Field("scale", &BossData::scale), Field("type", &BossData::type),
                          Field("hp", &BossData::hp),       Field("killPerSkills", &BossData::killPerSkills)};
    }
    friend bool operator==(const BossData&, const BossData&) = default;
};

struct BossObstacle {
    std::vector<BossData> bossDatas;
    bool endGame = false;
    bool stopBehind = false;

    static constexpr auto Fields() {
        return std::tuple{Field("bossDatas", &BossObstacle::bossDatas), Field("endGame", &BossObstacle::endGame),
                          Field("stopBehind", &BossObstacle::stopBehind)};
    }
    friend bool operator==(const BossObstacle&, const BossObstacle&) = default;
};

}  // namespace lf
