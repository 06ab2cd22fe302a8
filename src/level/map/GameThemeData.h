#pragma once
// The colour themes: the colours of projectile trails and the colours and pillar materials of the gates, one
// theme per theme number. A theme number outside the list takes the first theme.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace lf {

struct GameThemeData {
    std::vector<Color> colorTrailProjectiles;  // one per weapon index
    std::vector<MaterialRef> materialGlowProjectiles;
    MaterialRef pillarGatePositive, pillarGateNegative, pillarGateMultiPositive;
    Color gatePositiveColor, gateNegativeColor, gateMultiPositiveColor;
    MaterialRef pillarGateFixedNegative, pillarGateFixedPositive;
    Color gateFixedNegative, gateFixedPositive;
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
