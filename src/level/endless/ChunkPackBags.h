#pragma once
// The draw of endless chunk packs: for each tier asset and pack type, the usable packs come in shuffled
// cycles, every pack once before any repeats, and never the same pack twice running across cycles.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "level/records/ChunkDataInfo.h"

namespace lf {

class Random;

class ChunkPackBags {
public:
    // Whether a pack can be drawn from: it holds strings and none of them is blank.
    static bool IsUsable(const ChunkDataPack& pack);

    // The index in `info.chunkDataPacks` of the next pack of `type`; `info` must hold a usable one.
    int32_t Draw(const ChunkDataInfo& info, ChunkPackType type, Random& random);
    void Clear();

private:
    using Key = std::pair<const ChunkDataInfo*, ChunkPackType>;
    std::map<Key, std::vector<int32_t>> _bags;  // packs not yet drawn in the current cycle
    std::map<Key, int32_t> _lastPack;
};

}  // namespace lf
