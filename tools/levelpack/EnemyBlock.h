#pragma once
// A crowd as a level author writes it: one kind of enemy in rows and columns, rather than enemy by enemy.
// The level tool expands each block into the enemy records that the game reads.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "level/records/EnemyData.h"
#include "level/records/EnemyType.h"
#include "level/records/RecordField.h"

namespace lf {

struct EnemyBlock {
    // More would be a typo rather than a crowd.
    static constexpr int32_t MaxEnemies = 2000;

    EnemyType type = EnemyType::ZombieEnemy;
    int32_t rows = 0;     // one behind the other, along z
    int32_t columns = 0;  // side by side, across x
    glm::vec3 spacing{};  // metres between neighbours: x across, z along; y is not used
    glm::vec3 origin{};   // the middle of the front row, nearest the squad
    glm::vec3 rotation{};
    glm::vec3 scale{};
    float hp = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("type", &EnemyBlock::type),       Field("rows", &EnemyBlock::rows),
                          Field("columns", &EnemyBlock::columns), Field("spacing", &EnemyBlock::spacing),
                          Field("origin", &EnemyBlock::origin),   Field("rotation", &EnemyBlock::rotation),
                          Field("scale", &EnemyBlock::scale),     Field("hp", &EnemyBlock::hp)};
    }

    // The front row first, each row from left to right.
    std::vector<EnemyData> Expand() const;
};

}  // namespace lf
