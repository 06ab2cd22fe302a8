#pragma once
// The daily quests: the quest day (which begins at a configurable local hour), each quest's progress and its
// claim, over the player's quest record. Nothing counts while the quests are locked; the record is made the
// first time they unlock. A quest day with no configured quests keeps them locked.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/data/DateTime.h"
#include "foundation/singletons/MonoSingleton.h"
#include "meta/quests/DailyQuestConfig.h"

namespace lf {

class IDailyQuestData;

class DailyQuestManager : public MonoSingleton<DailyQuestManager> {
public:
    using DataProvider = std::function<IDailyQuestData*()>;
    using ResetHourProvider = std::function<std::optional<int32_t>()>;

    Signal<> Changed;
    Signal<> DayReset;

    void Init(DataProvider dataProvider, const DailyQuestConfig* config, std::function<bool()> condition,
              ResetHourProvider resetHourProvider);

    // Asked at most once a frame; obtains the record on the first true answer.
    bool Unlocked();
    void InvalidateAvailability() { _availabilityFrame = -1; }
    bool IsReady() const { return _data != nullptr; }

    const DailyQuestConfig* Config() const { return _config; }
    IDailyQuestData* Data() const { return _data; }
    int32_t ResetHour() const;
    // The quest day of now: the local date, the reset hour earlier.
    DateTime Period() const;
    int64_t DayIndex() const;

    // Starts a new quest day when the period has moved on.
    void RefreshDay();
    // Whole seconds until the next quest day; 0 while locked or before a day is current.
    int64_t GetTimeRemain();
    // The quest `index` of the current day, or null.
    const DailyQuestDefinition* Definition(int32_t index) const;
    int32_t QuestCount() const;

    void Report(QuestObjective objective, float amount);
    void ReportVictory(int32_t soldiers);
    bool CanClaim(int32_t index);
    // Marks the quest claimed only when the screen showed this very day and quest.
    bool TryMarkClaimed(int32_t index, const DateTime& displayedPeriod, const std::string& displayedQuestId);
    bool HasClaimable();
    void SaveNow();

protected:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    const DailyQuestDay* CurrentDay() const;
    void CreateDay(const DateTime& period);
    // A stored list that no longer fits the day (the rotation changed) is rebuilt, keeping entries by id.
    void MatchStoredQuests();
    bool Advance(QuestObjective objective, float amount, bool* completed,
                 const std::function<bool(const DailyQuestDefinition&)>& applies);
    void SaveIfDirty();

    DataProvider _dataProvider;
    const DailyQuestConfig* _config = nullptr;
    std::function<bool()> _condition;
    ResetHourProvider _resetHourProvider;
    IDailyQuestData* _data = nullptr;
    bool _dirty = false;
    int64_t _availabilityFrame = -1;
    bool _availableThisFrame = false;
};

}  // namespace lf
