#pragma once
// The document of one level, as a level string carries it: the squad's settings and the level's content.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "level/records/MapData.h"
#include "level/records/RecordField.h"

namespace lf {

struct LevelConfigData {
    int32_t amountStart = 0;  // soldiers the squad starts with
    // Values of the authoring tools that the game does not read.
    float moveSpeed = 0;
    std::string priceUpgradeLevel1;
    std::string priceUpgradeLevel2;
    int32_t mapIndex = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("amountStart", &LevelConfigData::amountStart),
                          Field("moveSpeed", &LevelConfigData::moveSpeed),
                          Field("priceUpgradeLevel1", &LevelConfigData::priceUpgradeLevel1),
                          Field("priceUpgradeLevel2", &LevelConfigData::priceUpgradeLevel2),
                          Field("mapIndex", &LevelConfigData::mapIndex)};
    }
    friend bool operator==(const LevelConfigData&, const LevelConfigData&) = default;
};

struct LevelDataSO {
    LevelConfigData playerData;
    MapData mapData;

    static constexpr auto Fields() {
        return std::tuple{Field("playerData", &LevelDataSO::playerData), Field("mapData", &LevelDataSO::mapData)};
    }
    friend bool operator==(const LevelDataSO&, const LevelDataSO&) = default;

    // Reads a decoded level document under the reading limits (LevelDocument.h). A document that is JSON null
    // holds no level: nothing. Throws LevelDocumentError for anything else that is not a level, including a
    // document without `playerData`, `mapData`, one of the lists that every level carries (`tireTowerDatas`,
    // `barrelDatas`, `gateDatas`, `gateMultiDatas`, `bossDatas`), a gate's `values` or a boss group's
    // `bossDatas`: the builders rely on those, so a level without them counts as one that failed to read.
    static std::optional<LevelDataSO> FromJsonText(std::string_view text);
};

}  // namespace lf
