/*
 * Looks up a level string by clamped index, returning a reference rather than a copy.
 */
#include "level/records/LevelDataInfo.h"

#include <algorithm>
#include <limits>

namespace lf {

const std::string& LevelDataInfo::GetLevel(int level) const {
    static const std::string none;
    // Must come before the subtraction below, which would wrap on an empty list.
    if (levelDatas.empty()) return none;
    const int last = static_cast<int>(std::min<size_t>(levelDatas.size() - 1, std::numeric_limits<int>::max()));
    return levelDatas[static_cast<size_t>(std::clamp(level, 0, last))];
}

}  // namespace lf
