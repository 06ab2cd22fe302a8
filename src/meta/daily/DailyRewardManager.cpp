/*
 * Puts the on/off switch and the day check in front of the daily gift's save record. The questions
 * that depend on the day run InitNewDay first, so that the answer is for today, and the claims are
 * handed on to the record. Listeners of OnDayChange hear of a day only when the record reports
 * that it changed.
 */
#include "meta/daily/DailyRewardManager.h"

#include <algorithm>
#include <cmath>

#include "foundation/save/SaveClock.h"

namespace lf {

void DailyRewardManager::OnStart() { Owner().KeepAcrossLoads(); }

void DailyRewardManager::Init(DailyRewardData* dailyRewardHandler, std::function<bool()> enabledProvider) {
    _record = dailyRewardHandler;
    _enabledProvider = std::move(enabledProvider);
    InitNewDay();
}

void DailyRewardManager::InitNewDay() {
    // Zero ticks mean that the event has not started; no day is counted until StartEvent has run.
    if (!Enabled() || !_record || _record->CurrentDay().Ticks() == 0) return;
    // Dates are compared, not elapsed time: 23:59 to 00:01 is a new day, and a clock set back to
    // an earlier date changes nothing.
    if (SaveClock::LocalNow().Date() <= _record->CurrentDay().Date()) return;
    if (_record->OnDayChange()) OnDayChange();
}

bool DailyRewardManager::CanClaim() {
    if (!Enabled()) return false;
    InitNewDay();
    if (!_record) return false;
    return !_record->Claimed() || CanClaimCheckin();
}

bool DailyRewardManager::CanClaimCheckin() {
    if (!Enabled()) return false;
    InitNewDay();
    if (!_record) return false;
    // The record is asked by the milestone's position, 0 to 3, not by its day count.
    for (int32_t i = 0; i < static_cast<int32_t>(DayCheckin.size()); ++i)
        if (_record->CanClaimMilestone(i)) return true;
    return false;
}

int64_t DailyRewardManager::GetTimeRemain() {
    if (!Enabled()) return 0;
    InitNewDay();
    const double seconds = SaveClock::SecondsUntilLocal(SaveClock::LocalNow().Date().AddDays(1));
    // Rounded up, so 0.2 s before midnight still reads 1; a negative rest is held at 0.
    return std::max<int64_t>(0, static_cast<int64_t>(std::ceil(seconds)));
}

void DailyRewardManager::StartEvent() {
    if (Enabled() && _record && _record->CurrentDay().Ticks() == 0) _record->StartEvent();
}

void DailyRewardManager::ClaimReward() {
    if (Enabled() && _record) _record->ClaimReward();
}

void DailyRewardManager::OnClaimCheckin(int32_t index) {
    if (Enabled() && _record) _record->SetClaimCheckin(index);
}

// Answers while the gift is off as well: the day check then does nothing and the stored index is
// returned.
int32_t DailyRewardManager::GetCurrentIndex() {
    InitNewDay();
    return _record ? _record->CurrentIndex() : 0;
}

int32_t DailyRewardManager::GetClaimCheckin(int32_t index) const {
    return _record ? _record->GetClaimCheckin(index) : 1;
}

void DailyRewardManager::ResetCurrentDay() {
    if (_record) _record->SetCurrentIndex(1);
}

void DailyRewardManager::IncCurrentDay() {
    if (_record) _record->SetCurrentIndex(_record->CurrentIndex() + 1);
}

void DailyRewardManager::SetClaim() {
    if (_record) _record->SetClaimed(false);
}

void DailyRewardManager::NextDay() {
    if (!_record) return;
    _record->SetClaimed(false);
    _record->SetCurrentIndex(_record->CurrentIndex() + 1);
}

}  // namespace lf
