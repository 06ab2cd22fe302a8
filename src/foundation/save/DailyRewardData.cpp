/*
 * Advances the daily check-in from one calendar day to the next and guards its claims. StartEvent
 * sets the first day; until then RefreshDay does nothing. Both claim methods run OnDayChange
 * first, so a claim is judged against today's state rather than that of the day last recorded.
 */
#include "foundation/save/DailyRewardData.h"

#include <algorithm>

#include "foundation/save/SaveClock.h"

namespace lf {

namespace {

bool IsZeroDate(const DateTime& day) { return day.Ticks() == 0; }

}  // namespace

int32_t DailyRewardData::RewardDay() const {
    // A rewardIndex of 0 falls back to currentIndex, wrapped into the cycle: 9 gives (9 - 1) % 7 +
    // 1 = 2.
    const int32_t index = rewardIndex > 0 ? rewardIndex : currentIndex;
    return (std::max(1, index) - 1) % CycleDays + 1;
}

void DailyRewardData::StartEvent() {
    if (!IsZeroDate(currentDay)) return;
    currentDay = SaveClock::LocalNow().Date();
    currentIndex = 1;
    rewardIndex = 1;
    highestStreak = std::max(highestStreak, 1);
    claimed = false;
    Save();
}

// currentIndex grows on every new day, missed days or not; the reward cycle restarts after a missed day.
bool DailyRewardData::RefreshDay(const DateTime& now) {
    if (IsZeroDate(currentDay)) return false;
    const int32_t days = (now.Date() - currentDay.Date()).Days();
    // A clock set back gives a negative count and changes nothing.
    if (days <= 0) return false;
    // Set before currentIndex changes, because RewardDay may fall back to it. Day 7 wraps to 7 % 7
    // + 1 = 1.
    rewardIndex = days == 1 ? RewardDay() % CycleDays + 1 : 1;
    // Once the last milestone is claimed, the next new day starts the count and all four flags
    // afresh.
    if (GetClaimCheckin(static_cast<int32_t>(Milestones.size()) - 1) == 1) {
        currentIndex = 1;
        highestStreak = 1;
        claimCheckin = {0, 0, 0, 0};
    } else {
        currentIndex = std::max(1, currentIndex) + 1;
    }
    currentDay = now.Date();
    highestStreak = std::max(highestStreak, currentIndex);
    claimed = false;
    Save();
    return true;
}

bool DailyRewardData::OnDayChange() { return RefreshDay(SaveClock::LocalNow()); }

int32_t DailyRewardData::GetClaimCheckin(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(Milestones.size())) return 1;
    if (static_cast<int32_t>(claimCheckin.size()) < index + 1) return 0;
    return claimCheckin[static_cast<size_t>(index)];
}

bool DailyRewardData::CanClaimMilestone(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(Milestones.size()) &&
           highestStreak >= Milestones[static_cast<size_t>(index)] && GetClaimCheckin(index) == 0;
}

void DailyRewardData::SetClaimCheckin(int32_t index) {
    OnDayChange();
    if (!CanClaimMilestone(index)) return;
    if (claimCheckin.size() < Milestones.size()) claimCheckin.resize(Milestones.size(), 0);
    claimCheckin[static_cast<size_t>(index)] = 1;
    Save();
}

void DailyRewardData::ClaimReward() {
    // A new day clears yesterday's claimed flag here; otherwise it would block today's claim.
    OnDayChange();
    if (claimed) return;
    claimed = true;
    Save();
}

}  // namespace lf
