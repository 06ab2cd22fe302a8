/*
 * Lays out a crowd as one record per enemy, all alike but for their positions.
 */
#include "levelpack/EnemyBlock.h"

namespace lf {

std::vector<EnemyData> EnemyBlock::Expand() const {
    std::vector<EnemyData> enemies;
    if (rows <= 0 || columns <= 0) return enemies;
    enemies.reserve(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    // Centres the row on origin.x: 4 columns spaced 2 apart around 0 start at -3 and stand at -3,
    // -1, 1 and 3.
    const float left = origin.x - spacing.x * static_cast<float>(columns - 1) / 2.0f;
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
            const glm::vec3 pos(left + spacing.x * static_cast<float>(column), origin.y,
                                origin.z + spacing.z * static_cast<float>(row));
            enemies.push_back({pos, rotation, scale, hp, type});
        }
    }
    return enemies;
}

}  // namespace lf
