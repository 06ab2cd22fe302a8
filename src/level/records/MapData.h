#pragma once
// The content of a level: its track layout, the side lanes' stages and every kind of object on the track.
// Positions are world coordinates at the moment the level is built; the squad stands near z 0.
#include <vector>

#include "level/records/BarrelData.h"
#include "level/records/BossObstacle.h"
#include "level/records/ContainmentPodData.h"
#include "level/records/EnemyData.h"
#include "level/records/GateData.h"
#include "level/records/GateFixedData.h"
#include "level/records/GateMultiData.h"
#include "level/records/LaneRewardData.h"
#include "level/records/LevelType.h"
#include "level/records/RecordField.h"
#include "level/records/TireTowerData.h"

namespace lf {

struct MapData {
    bool laneLevel = false;
    LevelType levelType = LevelType::Normal;
    LaneRewardData laneRewardData;  // the side lane's stages
    LaneRewardData laneRight;       // the right lane's, in a three-lane level
    std::vector<RewardLane> laneMoverReward;
    std::vector<TireTowerData> tireTowerDatas;
    std::vector<BarrelData> barrelDatas;
    std::vector<GateData> gateDatas;
    std::vector<GateMultiData> gateMultiDatas;
    std::vector<GateFixedData> gateFixedDatas;
    std::vector<EnemyData> enemyDatas;
    std::vector<BossObstacle> bossDatas;  // in level order
    std::vector<BarrierData> barrierDatas;
    std::vector<ContainmentPodData> podDatas;

    static constexpr auto Fields() {
        return std::tuple{Field("laneLevel", &MapData::laneLevel),
                          Field("levelType", &MapData::levelType),
                          Field("laneRewardData", &MapData::laneRewardData),
                          Field("laneRight", &MapData::laneRight),
                          Field("laneMoverReward", &MapData::laneMoverReward),
                          Field("tireTowerDatas", &MapData::tireTowerDatas),
                          Field("barrelDatas", &MapData::barrelDatas),
                          Field("gateDatas", &MapData::gateDatas),
                          Field("gateMultiDatas", &MapData::gateMultiDatas),
                          Field("gateFixedDatas", &MapData::gateFixedDatas),
                          Field("enemyDatas", &MapData::enemyDatas),
                          Field("bossDatas", &MapData::bossDatas),
                          Field("barrierDatas", &MapData::barrierDatas),
                          Field("podDatas", &MapData::podDatas)};
    }
    friend bool operator==(const MapData&, const MapData&) = default;
};

}  // namespace lf
