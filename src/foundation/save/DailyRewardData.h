#pragma once
// The daily check-in: the count of check-in days, the position in the seven-day reward cycle, today's claim,
// and the four milestone rewards unlocked on check-in days 8, 15, 22 and 29. The interface setters do not save.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/data/DateTime.h"
#include "foundation/save/SaveData.h"

namespace lf {

// What the daily gift needs of its record. None of the setters saves.
class IDailyReward {
public:
    virtual ~IDailyReward() = default;
    virtual int32_t CurrentIndex() const = 0;
    virtual void SetCurrentIndex(int32_t value) = 0;
    virtual bool CanClaimMilestone(int32_t index) const = 0;
    virtual bool Claimed() const = 0;
    virtual void SetClaimed(bool value) = 0;
    virtual const DateTime& CurrentDay() const = 0;
    virtual bool OnDayChange() = 0;
    virtual void ClaimReward() = 0;
    virtual int32_t GetClaimCheckin(int32_t index) const = 0;
    virtual void SetClaimCheckin(int32_t index) = 0;
    virtual void StartEvent() = 0;
};

class DailyRewardData : public SaveRecord<DailyRewardData>, public IDailyReward {
public:
    static constexpr std::array<int32_t, 4> Milestones = {8, 15, 22, 29};
    static constexpr int32_t CycleDays = 7;

    int32_t currentIndex = 0;                          // check-in day count, 1 on the first day
    int32_t rewardIndex = 0;                           // 1 to 7 in the reward cycle, 0 before the first check-in
    DateTime currentDay;                               // local date of the current check-in day
    std::vector<int32_t> claimCheckin = {0, 0, 0, 0};  // 1 = milestone claimed
    bool claimed = false;                              // today's reward
    int32_t highestStreak = 0;

    std::string Key() const override { return "DailyRewardData_New"; }
    void Init() override {}

    int32_t CurrentIndex() const override { return currentIndex; }
    void SetCurrentIndex(int32_t value) override { currentIndex = value; }
    bool Claimed() const override { return claimed; }
    void SetClaimed(bool value) override { claimed = value; }
    const DateTime& CurrentDay() const override { return currentDay; }

    // The day of the reward cycle, 1 to 7.
    int32_t RewardDay() const;
    // The first check-in, when there has been none; saves.
    void StartEvent() override;
    // Moves to the day of `now` when it is a later day; saves and answers true then.
    bool RefreshDay(const DateTime& now);
    bool OnDayChange() override;
    // 1 for an index outside the milestones, 0 for a missing flag.
    int32_t GetClaimCheckin(int32_t index) const override;
    bool CanClaimMilestone(int32_t index) const override;
    void SetClaimCheckin(int32_t index) override;
    void ClaimReward() override;

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("currentIndex", self.currentIndex);
        field("rewardIndex", self.rewardIndex);
        field("currentDay", self.currentDay);
        field("claimCheckin", self.claimCheckin);
        field("claimed", self.claimed);
        field("highestStreak", self.highestStreak);
    }
};

}  // namespace lf
