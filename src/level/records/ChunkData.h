#pragma once
// The document of one endless chunk: the level records of its content, with tire towers, barrels and barriers
// wrapped with the weapon of their pickup. Its z positions are measured from the chunk's origin.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "level/records/BarrelData.h"
#include "level/records/BossObstacle.h"
#include "level/records/ChunkType.h"
#include "level/records/ContainmentPodData.h"
#include "level/records/EnemyData.h"
#include "level/records/GateData.h"
#include "level/records/GateFixedData.h"
#include "level/records/GateMultiData.h"
#include "level/records/RecordField.h"
#include "level/records/TireTowerData.h"

namespace lf {

// weaponIndex counts weapons from 1 (1 to 8). An absent inner record makes the spawner skip the entry.
struct TireTowerEndlessData {
    std::optional<TireTowerData> tireData;
    int32_t weaponIndex = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("tireData", &TireTowerEndlessData::tireData),
                          Field("weaponIndex", &TireTowerEndlessData::weaponIndex)};
    }
    friend bool operator==(const TireTowerEndlessData&, const TireTowerEndlessData&) = default;
};

struct BarrelEndlessData {
    std::optional<BarrelData> barrel;
    int32_t weaponIndex = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("barrel", &BarrelEndlessData::barrel),
                          Field("weaponIndex", &BarrelEndlessData::weaponIndex)};
    }
    friend bool operator==(const BarrelEndlessData&, const BarrelEndlessData&) = default;
};

struct BarrierEndlessData {
    std::optional<BarrierData> barrierData;
    int32_t weaponIndex = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("barrierData", &BarrierEndlessData::barrierData),
                          Field("weaponIndex", &BarrierEndlessData::weaponIndex)};
    }
    friend bool operator==(const BarrierEndlessData&, const BarrierEndlessData&) = default;
};

struct ChunkData {
    ChunkType chunkType = ChunkType::Easy;  // authoring value
    int32_t level = 0;                      // authoring value
    float chunkSpace = 0;  // metres between the previous chunk's end and this chunk's origin; below 1 counts as 1
    std::vector<TireTowerEndlessData> tireTowerDatas;
    std::vector<BarrelEndlessData> barrelDatas;
    std::vector<GateData> gateDatas;
    std::vector<GateMultiData> gateMultiDatas;
    std::vector<GateFixedData> gateFixedDatas;
    std::vector<EnemyData> enemyDatas;
    std::vector<BossObstacle> bossDatas;  // only each group's bosses are read
    std::vector<BarrierEndlessData> barrierDatas;
    std::vector<ContainmentPodData> podDatas;

    static constexpr auto Fields() {
        return std::tuple{
            Field("chunkType", &ChunkData::chunkType),           Field("level", &ChunkData::level),
            Field("chunkSpace", &ChunkData::chunkSpace),         Field("tireTowerDatas", &ChunkData::tireTowerDatas),
            Field("barrelDatas", &ChunkData::barrelDatas),       Field("gateDatas", &ChunkData::gateDatas),
            Field("gateMultiDatas", &ChunkData::gateMultiDatas), Field("gateFixedDatas", &ChunkData::gateFixedDatas),
            Field("enemyDatas", &ChunkData::enemyDatas),         Field("bossDatas", &ChunkData::bossDatas),
            Field("barrierDatas", &ChunkData::barrierDatas),     Field("podDatas", &ChunkData::podDatas)};
    }
    friend bool operator==(const ChunkData&, const ChunkData&) = default;

    // Reads a decoded chunk document under the reading limits (LevelDocument.h); every list may be absent.
    // Throws LevelDocumentError for anything that is not a chunk, JSON null included.
    static ChunkData FromJsonText(std::string_view text);
};

}  // namespace lf
