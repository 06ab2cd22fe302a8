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

// What the daily quests need of their record. The setters do not save; Save does.
class IDailyQuestData {
public:
    virtual ~IDailyQuestData() = default;
    virtual const DateTime& FirstPeriod() const = 0;
    virtual void SetFirstPeriod(const DateTime& value) = 0;
    virtual const DateTime& CurrentPeriod() const = 0;
    virtual void SetCurrentPeriod(const DateTime& value) = 0;
    virtual const std::vector<DailyQuestProgress>& Quests() const = 0;
    virtual void SetQuests(std::vector<DailyQuestProgress> value) = 0;
    virtual void Save() = 0;
};

class DailyQuestData : public SaveRecord<DailyQuestData>, public IDailyQuestData {
public:
    DateTime firstPeriod;
    DateTime currentPeriod;
    std::vector<DailyQuestProgress> quests;

    std::string Key() const override { return "DailyQuestData"; }
    // Zero dates and no quests, saved at once.
    void Init() override { Save(); }

    void Save() override { SaveRecord::Save(); }

    const DateTime& FirstPeriod() const override { return firstPeriod; }
    void SetFirstPeriod(const DateTime& value) override { firstPeriod = value; }
    const DateTime& CurrentPeriod() const override { return currentPeriod; }
    void SetCurrentPeriod(const DateTime& value) override { currentPeriod = value; }
    const std::vector<DailyQuestProgress>& Quests() const override { return quests; }
    void SetQuests(std::vector<DailyQuestProgress> value) override { quests = std::move(value); }

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("firstPeriod", self.firstPeriod);
        field("currentPeriod", self.currentPeriod);
        field("quests", self.quests);
    }
};

}  // namespace lf
