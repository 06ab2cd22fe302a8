#pragma once
// The levels and chunks that the build packs from the readable files under assets/levels and assets/chunks;
// tools/levelpack writes the source that defines these.
#include <vector>

#include "level/records/ChunkDataInfo.h"
#include "level/records/EndlessModeDefineSO.h"
#include "level/records/LevelDataInfo.h"

namespace lf {

LevelDataInfo PackedLevelDataInfo();
EndlessModeDefineSO PackedEndlessModeDefine();
// One asset per tier, in the order of the endless layout.
std::vector<ChunkDataInfo> PackedChunkDataInfos();

}  // namespace lf
