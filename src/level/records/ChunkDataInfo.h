#pragma once
// One tier of endless chunks: packs of chunk strings by pack type, and the hit-point bonus that chunks placed
// in a stretch of the endless track carry. The game carries one such asset per tier and loads them all.
#include <string>
#include <vector>

#include "level/records/ChunkPackType.h"
#include "level/records/ChunkType.h"
#include "level/records/RecordField.h"

namespace lf {

struct ChunkDataPack {
    ChunkPackType packType = ChunkPackType::Gate;
    std::vector<std::string> datas;  // level strings of chunks

    static constexpr auto Fields() {
        return std::tuple{Field("packType", &ChunkDataPack::packType), Field("datas", &ChunkDataPack::datas)};
    }
    friend bool operator==(const ChunkDataPack&, const ChunkDataPack&) = default;
};

// Chunks whose origin lies in (minDistance, maxDistance] metres of the endless track get minHp to maxHp
// percent more hit points.
struct HPBuffDistance {
    float minDistance = 0;
    float maxDistance = 0;
    float minHp = 0;
    float maxHp = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("minDistance", &HPBuffDistance::minDistance),
                          Field("maxDistance", &HPBuffDistance::maxDistance), Field("minHp", &HPBuffDistance::minHp),
                          Field("maxHp", &HPBuffDistance::maxHp)};
    }
    friend bool operator==(const HPBuffDistance&, const HPBuffDistance&) = default;
};

struct ChunkDataInfo {
    // The assets' keys begin with this, so that loading them all keeps the order they were packed in.
    static constexpr const char* AssetKeyPrefix = "ChunkDataInfo";

    ChunkType chunkType = ChunkType::Easy;
    std::vector<ChunkDataPack> chunkDataPacks;
    std::vector<HPBuffDistance> hPBuffDistances;

    static constexpr auto Fields() {
        return std::tuple{Field("chunkType", &ChunkDataInfo::chunkType),
                          Field("chunkDataPacks", &ChunkDataInfo::chunkDataPacks),
                          Field("hPBuffDistances", &ChunkDataInfo::hPBuffDistances)};
    }
    friend bool operator==(const ChunkDataInfo&, const ChunkDataInfo&) = default;
};

}  // namespace lf
