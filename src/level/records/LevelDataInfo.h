#pragma once
// The level list: the level strings of the numbered levels, level 1 first.
#include <string>
#include <vector>

#include "level/records/RecordField.h"

namespace lf {

struct LevelDataInfo {
    static constexpr const char* AssetKey = "LevelDataInfo";

    std::vector<std::string> levelDatas;

    // The string at the zero-based index `level`, clamped to the list: below 0 the first, past the end the
    // last. The empty text when the list is empty.
    const std::string& GetLevel(int level) const;

    static constexpr auto Fields() { return std::tuple{Field("levelDatas", &LevelDataInfo::levelDatas)}; }
    friend bool operator==(const LevelDataInfo&, const LevelDataInfo&) = default;
};

}  // namespace lf
