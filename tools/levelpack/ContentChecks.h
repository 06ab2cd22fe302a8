#pragma once
// The rules that a level or chunk must keep to be played, beyond what reading it checks: a squad to start
// with, gates with sides, towers with tires, hit points on everything that can be shot, and a level that can
// be won. The level tool refuses content that breaks one.
#include "level/records/ChunkData.h"
#include "level/records/LevelDataSO.h"

namespace lf {

class ContentChecks {
public:
    // Each throws LevelDocumentError naming the member at fault.
    static void CheckLevel(const LevelDataSO& level);
    static void CheckChunk(const ChunkData& chunk);
};

}  // namespace lf
