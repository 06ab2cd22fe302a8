#pragma once
// What a tire tower, barrel or barrier pays when it is destroyed: a coin bonus, a weapon pickup, both or none.
#include "level/records/RecordField.h"

namespace lf {

struct RewardBonusData {
    bool bonusCoin = false;
    bool bonusWeapon = false;

    static constexpr auto Fields() {
        return std::tuple{Field("bonusCoin", &RewardBonusData::bonusCoin),
                          Field("bonusWeapon", &RewardBonusData::bonusWeapon)};
    }
    friend bool operator==(const RewardBonusData&, const RewardBonusData&) = default;
};

}  // namespace lf
