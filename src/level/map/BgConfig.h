#pragma once
// The air of each background: its fog, the sky behind everything and the sun. Fog distances are metres from
// the camera.
#include <vector>

#include "engine/core/Math.h"
#include "level/map/BgType.h"

namespace lf {

struct BgData {
    BgType bgType = BgType::Bridge;
    Color fogColor, cameraColor, lightColor;
    float lightIntensity = 1;
    float startFog = 0, endFog = 0;
};

struct BgConfig {
    std::vector<BgData> datas;

    // The first entry of that background; null when there is none.
    const BgData* Find(int bgType) const {
        for (const BgData& data : datas)
            if (static_cast<int>(data.bgType) == bgType) return &data;
        return nullptr;
    }
};

}  // namespace lf
