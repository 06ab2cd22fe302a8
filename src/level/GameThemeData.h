#pragma once
// The colour themes that projectile trails take their colours from, one theme per theme number.
#include <vector>

#include "engine/core/Math.h"

namespace lf {

struct GameThemeData {
    std::vector<Color> colorTrailProjectiles;  // one per weapon index
};

struct GameThemeDataInfo {
    std::vector<GameThemeData> gameThemeDatas;  // by theme number

    // The theme of that number; the first one for a number outside the list, null when there is none.
    const GameThemeData* GetTheme(int index) const {
        if (gameThemeDatas.empty()) return nullptr;
        if (index < 0 || size_t(index) >= gameThemeDatas.size()) index = 0;
        return &gameThemeDatas[size_t(index)];
    }
};

}  // namespace lf
