#pragma once
// Which background each level is played in front of.
#include <cstdint>
#include <vector>

#include "level/map/BgType.h"

namespace lf {

struct LevelMapData {
    int32_t level = 0;
    BgType bgType = BgType::City;
};

class LevelMap {
public:
    static constexpr const char* kAssetKey = "LevelMap";

    std::vector<LevelMapData> datas;

    // The background of the first entry of that level; City for a level the table does not name.
    BgType GetBgType(int32_t level) const;
};

}  // namespace lf
