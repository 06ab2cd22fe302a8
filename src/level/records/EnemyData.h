#pragma once
// One walking enemy of a level or chunk: where it stands, how it is turned and sized, its hit points and kind.
#include <glm/vec3.hpp>

#include "level/records/EnemyType.h"
#include "level/records/RecordField.h"

namespace lf {

struct EnemyData {
    glm::vec3 pos{};
    glm::vec3 rotation{};  // the other records call it rot
    glm::vec3 scale{};
    float hp = 0;
    EnemyType type = EnemyType::ZombieEnemy;

    static constexpr auto Fields() {
        return std::tuple{Field("pos", &EnemyData::pos), Field("rotation", &EnemyData::rotation),
                          Field("scale", &EnemyData::scale), Field("hp", &EnemyData::hp),
                          Field("type", &EnemyData::type)};
    }
    friend bool operator==(const EnemyData&, const EnemyData&) = default;
};

}  // namespace lf
