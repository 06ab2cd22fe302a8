#pragma once
// One reward of the daily reward, a check-in milestone or a daily quest, as its asset row shows it: the icon and
// amount text to show, the reward string that is granted, and whether its cell is the banner of a timed reward.
#include <cstdint>
#include <string>

#include "engine/ui/Sprite.h"

namespace lf {

enum class TypeReward : int32_t { Normal = 0, Banner = 1 };

struct DailyRewardPack {
    SpritePtr iconShow;
    std::string amountShow;
    std::string rewards;
    TypeReward typeReward = TypeReward::Normal;
};

}  // namespace lf
