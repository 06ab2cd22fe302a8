#pragma once
// The rotation of quest days: the hour at which a quest day begins and, per day, its quests. A configuration
// asset loaded by the name "DailyQuestConfig".
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "meta/daily/DailyRewardConfig.h"
#include "meta/quests/QuestObjective.h"

namespace lf {

struct DailyQuestDefinition {
    std::string id;
    QuestObjective objective = QuestObjective::DestroyTires;
    std::string content;  // localisation key of the quest text
    int32_t amountMax = 1;
    int32_t requiredSoldiers = 0;  // FinishWithSoldiers only
    std::vector<DailyRewardPack> rewards;
};

struct DailyQuestDay {
    std::string day;  // a label; lookups go by position
    std::vector<DailyQuestDefinition> quests;
};

class DailyQuestConfig {
public:
    static constexpr const char* AssetKey = "DailyQuestConfig";

    int32_t resetHour = 5;
    std::vector<DailyQuestDay> days;

    // days[index mod count]; null when no day is configured.
    const DailyQuestDay* GetDay(int64_t index) const;

    // The reward icons go through `icons`. Throws std::runtime_error on a malformed file (an unknown objective, a
    // target below 1).
    static DailyQuestConfig FromJson(const Json& file, const IconResolver& icons = {});
};

}  // namespace lf
