/*
 * Keeps the endless day and the bought soldiers up to date, flushing the store after each change
 * made here. The day is refreshed on start and again when the daily score is read, so a session
 * that runs past 05:00 does not report the previous day's distance.
 */
#include "foundation/save/ProgressData.h"

#include <algorithm>

#include "foundation/save/SaveClock.h"
#include "foundation/save/SaveUtility.h"

namespace lf {

void ProgressData::OnStart() { RefreshEndlessScoreDay(SaveClock::LocalNow()); }

void ProgressData::SaveAndFlush() {
    Save();
    SaveUtility::Flush();
}

int32_t ProgressData::GetPendingSoldiers(bool endless) const {
    // A negative stored count reads as 0, so AddPendingSoldier then gives 1.
    return std::max(0, endless ? pendingEndlessSoldiers : pendingAdventureSoldiers);
}

void ProgressData::AddPendingSoldier(bool endless) {
    Pending(endless) = GetPendingSoldiers(endless) + 1;
    SaveAndFlush();
}

int32_t ProgressData::ConsumePendingSoldiers(bool endless) {
    const int32_t pending = GetPendingSoldiers(endless);
    if (pending != 0) {
        Pending(endless) = 0;
        SaveAndFlush();
    }
    return pending;
}

int64_t ProgressData::GetEndlessScoreDay(const DateTime& localNow) {
    // Shifting back five hours puts the time before 05:00 on the previous date: 04:30 on the 10th
    // becomes 23:30 on the 9th.
    return localNow.AddHours(-EndlessDayStartHour).Date().Ticks();
}

bool ProgressData::RefreshEndlessScoreDay(const DateTime& localNow) {
    const int64_t day = GetEndlessScoreDay(localNow);
    // Any difference counts, so a clock set back to an earlier day also clears the distance and
    // the paid milestones.
    if (day == endlessScoreDayTicks) return false;
    dailyEndlessScoreMeters = 0;
    endlessScoreDayTicks = day;
    claimedEndlessRewardDistances.clear();
    SaveAndFlush();
    return true;
}

int64_t ProgressData::GetDailyEndlessScore() {
    RefreshEndlessScoreDay(SaveClock::LocalNow());
    return dailyEndlessScoreMeters;
}

}  // namespace lf
