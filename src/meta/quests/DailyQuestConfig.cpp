/*
 * Turns the quest rotation's JSON into typed days and quests, and picks a day by wrapping its
 * index. Optional fields fall back to defaults, while an unknown objective or a target below 1
 * throws and abandons the load.
 */
#include "meta/quests/DailyQuestConfig.h"

#include <stdexcept>

namespace lf {
namespace {

std::string TextOf(const Json& object, std::string_view key) {
    const Json* value = object.Find(key);
    return value && value->IsString() ? value->AsString() : std::string();
}

int32_t IntOf(const Json& object, std::string_view key, int32_t fallback) {
    const Json* value = object.Find(key);
    return value ? value->AsInt32() : fallback;
}

DailyQuestDefinition ReadDefinition(const Json& row, const IconResolver& icons) {
    DailyQuestDefinition quest;
    quest.id = TextOf(row, "id");
    const std::string objective = TextOf(row, "objective");
    // TextOf gives an empty string for a missing or non-text objective, and that matches no name,
    // so such a row is rejected here too.
    const std::optional<QuestObjective> parsed = EnumFromName<QuestObjective>(objective);
    if (!parsed) throw std::runtime_error("unknown quest objective \"" + objective + "\"");
    quest.objective = *parsed;
    quest.content = TextOf(row, "content");
    quest.amountMax = IntOf(row, "amountMax", 1);
    // A target of 0 would be met by zero progress, making the quest claimable at once.
    if (quest.amountMax < 1) throw std::runtime_error("quest \"" + quest.id + "\" has a target below 1");
    quest.requiredSoldiers = IntOf(row, "requiredSoldiers", 0);
    if (const Json* packs = row.Find("rewards"))
        for (const Json& pack : packs->AsArray()) quest.rewards.push_back(ReadDailyRewardPack(pack, icons));
    return quest;
}

}  // namespace

const DailyQuestDay* DailyQuestConfig::GetDay(int64_t index) const {
    if (days.empty()) return nullptr;
    const int64_t count = static_cast<int64_t>(days.size());
    // The second modulo keeps negative indexes in range: with 7 days, -1 % 7 is -1, plus 7 is 6,
    // the last day.
    return &days[static_cast<size_t>(((index % count) + count) % count)];
}

DailyQuestConfig DailyQuestConfig::FromJson(const Json& file, const IconResolver& icons) {
    DailyQuestConfig config;
    config.resetHour = IntOf(file, "resetHour", 5);
    if (const Json* days = file.Find("days"))
        for (const Json& row : days->AsArray()) {
            DailyQuestDay day{TextOf(row, "day"), {}};
            if (const Json* quests = row.Find("quests"))
                for (const Json& quest : quests->AsArray()) day.quests.push_back(ReadDefinition(quest, icons));
            config.days.push_back(std::move(day));
        }
    return config;
}

}  // namespace lf
