/*
 * Searches the table from the front, so the earlier of two duplicates wins.
 */
#include "level/map/LevelMap.h"

namespace lf {

BgType LevelMap::GetBgType(int32_t level) const {
    for (const LevelMapData& data : datas)
        if (data.level == level) return data.bgType;
    return BgType::City;
}

}  // namespace lf
