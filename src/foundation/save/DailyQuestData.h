#pragma once
// The daily quests' progress: the first and the current quest period and each quest's progress and claim.
// The accessors do not save.
#include <string>
#include <vector>

#include "engine/data/DateTime.h"
#include "foundation/save/SaveData.h"

namespace lf {

struct DailyQuestProgress {
    std::string id;
    float amount = 0;
    bool claimed = false;

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("id", self.id);
        field("amount", self.amount);
        field("claimed", self.claimed);
    }
};

class DailyQuestData : public SaveRecord<DailyQuestData> {
public:
    DateTime firstPeriod;
    DateTime currentPeriod;
    std::vector<DailyQuestProgress> quests;

    std::string Key() const override { return "DailyQuestData"; }
    // Zero dates and no quests, saved at once.
    void Init() override { Save(); }

    const DateTime& FirstPeriod() const { return firstPeriod; }
    void SetFirstPeriod(const DateTime& value) { firstPeriod = value; }
    const DateTime& CurrentPeriod() const { return currentPeriod; }
    void SetCurrentPeriod(const DateTime& value) { currentPeriod = value; }
    const std::vector<DailyQuestProgress>& Quests() const { return quests; }
    void SetQuests(std::vector<DailyQuestProgress> value) { quests = std::move(value); }

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("firstPeriod", self.firstPeriod);
        field("currentPeriod", self.currentPeriod);
        field("quests", self.quests);
    }
};

}  // namespace lf
