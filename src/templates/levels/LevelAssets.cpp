// The level list, the endless layout and the chunk tiers, as the build packed them.
#include <fmt/format.h>

#include <memory>

#include "engine/data/Assets.h"
#include "templates/levels/PackedLevels.h"

namespace lf {

void RegisterLevelAssets() {
    Assets::Register<LevelDataInfo>(LevelDataInfo::AssetKey,
                                    [] { return std::make_unique<LevelDataInfo>(PackedLevelDataInfo()); });
    Assets::Register<EndlessModeDefineSO>(
        EndlessModeDefineSO::AssetKey, [] { return std::make_unique<EndlessModeDefineSO>(PackedEndlessModeDefine()); });
    const std::vector<ChunkDataInfo> tiers = PackedChunkDataInfos();
    for (size_t i = 0; i < tiers.size(); ++i) {
        // Numbered keys keep the layout's order when all of them are loaded.
        Assets::Register<ChunkDataInfo>(fmt::format("{}{:02}", ChunkDataInfo::AssetKeyPrefix, i + 1),
                                        [tier = tiers[i]] { return std::make_unique<ChunkDataInfo>(tier); });
    }
}

}  // namespace lf
