#pragma once
// The daily gift's packs: one per day of the seven-day cycle, and the check-in rows of the milestone rewards.
// A configuration asset loaded by the name "DailyRewardConfig"; the quests reuse the pack for their rewards.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "meta/daily/DailyRewardPack.h"

namespace lf {

// Reads a pack row; the icon name goes through `icons`, and without it the pack shows no icon. Throws
// std::runtime_error on a malformed row.
using IconResolver = std::function<SpritePtr(const std::string&)>;
DailyRewardPack ReadDailyRewardPack(const Json& row, const IconResolver& icons);

struct DailyRewardCheckin {
    int32_t days = 0;
    std::vector<DailyRewardPack> rewards;
};

class DailyRewardConfig {
public:
    static constexpr const char* AssetKey = "DailyRewardConfig";

    std::vector<DailyRewardPack> listRewards;  // entry n - 1 is cycle day n
    std::vector<DailyRewardCheckin> dailyRewardCheckins;

    // Null outside the list.
    const DailyRewardPack* GetRewardPack(int32_t index) const;
    // The first row with packs whose count is `days`, or null.
    const DailyRewardCheckin* GetDailyRewardCheckin(int32_t days) const;
    const DailyRewardCheckin* GetDailyRewardCheckinIndex(int32_t index) const;

    static DailyRewardConfig FromJson(const Json& file, const IconResolver& icons = {});
};

}  // namespace lf
