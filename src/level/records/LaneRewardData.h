#pragma once
// The stages of a side lane: one obstacle each, with the reward gates that roll to the squad once it breaks.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "level/records/RecordField.h"

namespace lf {

enum class ObjectLaneType : int32_t { TireTower, Barrel, ContainmentPod, Barrier };

inline constexpr std::string_view ObjectLaneTypeNames[] = {"TireTower", "Barrel", "ContainmentPod", "Barrier"};
inline std::span<const std::string_view> NamesOf(ObjectLaneType) { return ObjectLaneTypeNames; }

// A reward gate: it adds its value to the squad, or multiplies the squad by it.
struct RewardLane {
    bool isMulti = false;
    float value = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("isMulti", &RewardLane::isMulti), Field("value", &RewardLane::value)};
    }
    friend bool operator==(const RewardLane&, const RewardLane&) = default;
};

struct LaneObjectData {
    ObjectLaneType type = ObjectLaneType::TireTower;
    int32_t amountTire = 0;
    float hp = 0;
    bool bonusCoin = false;
    bool bonusWeapon = false;
    std::vector<RewardLane> rewards;

    static constexpr auto Fields() {
        return std::tuple{Field("type", &LaneObjectData::type),
                          Field("amountTire", &LaneObjectData::amountTire),
                          Field("hp", &LaneObjectData::hp),
                          Field("bonusCoin", &LaneObjectData::bonusCoin),
                          Field("bonusWeapon", &LaneObjectData::bonusWeapon),
                          Field("rewards", &LaneObjectData::rewards)};
    }
    friend bool operator==(const LaneObjectData&, const LaneObjectData&) = default;
};

struct LaneRewardData {
    std::vector<LaneObjectData> laneObjectDatas;  // in order, the nearest stage first

    static constexpr auto Fields() { return std::tuple{Field("laneObjectDatas", &LaneRewardData::laneObjectDatas)}; }
    friend bool operator==(const LaneRewardData&, const LaneRewardData&) = default;
};

}  // namespace lf
