#pragma once
// The readable form of the endless layout (assets/chunks/endless.json): the endless maps and the chunk tiers
// as the game's assets hold them, but for the level strings, which it gives as names of chunk files.
#include <vector>

#include "level/records/ChunkDataInfo.h"
#include "level/records/EndlessModeDefineSO.h"
#include "level/records/RecordField.h"

namespace lf {

struct EndlessLayout {
    std::vector<EndlessLevel> endlessLevels;
    std::vector<ChunkDataInfo> chunkDataInfos;

    static constexpr auto Fields() {
        return std::tuple{Field("endlessLevels", &EndlessLayout::endlessLevels),
                          Field("chunkDataInfos", &EndlessLayout::chunkDataInfos)};
    }
};

}  // namespace lf
