#pragma once
// The endless layout: a list of endless maps, each of start chunks played once and loop chunks repeated in a
// cycle. A slot names a tier and a pack type to draw from, or carries a fixed level string of its own.
#include <cstdint>
#include <string>
#include <vector>

#include "level/records/ChunkPackType.h"
#include "level/records/ChunkType.h"
#include "level/records/RecordField.h"

namespace lf {

class Random;

struct ChunkDefine {
    ChunkType chunkType = ChunkType::Easy;
    ChunkPackType chunkPackType = ChunkPackType::Gate;
    std::string dataFirst;    // used instead on the player's first endless run, when not empty
    std::string dataDefault;  // a fixed chunk; when empty, one is drawn from the packs

    static constexpr auto Fields() {
        return std::tuple{Field("chunkType", &ChunkDefine::chunkType),
                          Field("chunkPackType", &ChunkDefine::chunkPackType),
                          Field("dataFirst", &ChunkDefine::dataFirst), Field("dataDefault", &ChunkDefine::dataDefault)};
    }
    friend bool operator==(const ChunkDefine&, const ChunkDefine&) = default;
};

struct EndlessLevel {
    std::vector<ChunkDefine> startChunks;
    std::vector<ChunkDefine> loopChunks;

    static constexpr auto Fields() {
        return std::tuple{Field("startChunks", &EndlessLevel::startChunks),
                          Field("loopChunks", &EndlessLevel::loopChunks)};
    }
    friend bool operator==(const EndlessLevel&, const EndlessLevel&) = default;
};

struct EndlessModeDefineSO {
    static constexpr const char* AssetKey = "EndlessModeDefine";

    std::vector<EndlessLevel> endlessLevels;

    static constexpr auto Fields() { return std::tuple{Field("endlessLevels", &EndlessModeDefineSO::endlessLevels)}; }

    // The map of the next endless run: a playable one (with start or loop chunks) drawn at random, avoiding
    // the last two of `recentLevels` (oldest first), or the last one, or none, as far as the maps allow; -1
    // when no map is playable.
    int32_t PickLevelIndex(const std::vector<int32_t>& recentLevels, Random& random) const;
    int32_t PickLevelIndex(const std::vector<int32_t>& recentLevels) const;
    friend bool operator==(const EndlessModeDefineSO&, const EndlessModeDefineSO&) = default;
};

}  // namespace lf
