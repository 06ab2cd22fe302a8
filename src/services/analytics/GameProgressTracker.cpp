/*
 * Answers progress questions from the save and the stored counters at the moment of the call,
 * keeping no copy of its own.
 */
#include "services/analytics/GameProgressTracker.h"

#include "engine/core/Log.h"
#include "foundation/config/Global.h"
#include "foundation/save/SaveClock.h"
#include "foundation/save/SavePackage.h"
#include "services/analytics/PlayerDataTracker.h"

namespace lf {

int32_t GameProgressTracker::GetCurrentMainLevel() { return Global::CurrentMainLevel(); }
int32_t GameProgressTracker::GetCurrentLevel() { return Global::CurrentMainLevel(); }
int32_t GameProgressTracker::GetReplayCountTotal() { return PlayerDataTracker::ReplayCountTotal(); }
int32_t GameProgressTracker::GetReplayCountShowAd() { return PlayerDataTracker::ReplayCountShowAd(); }
void GameProgressTracker::ResetReplayCountShowAd() { PlayerDataTracker::SetReplayCountShowAd(0); }

// Counts spans of 24 hours, not calendar dates: 47.9 hours become 47, then 1 day, and a start at
// 23:00 asked about at 01:00 gives 0. A start 30 hours in the future gives -1.
int32_t GameProgressTracker::DaysBetween(const DateTime& start, const DateTime& now) {
    const auto hours = static_cast<int64_t>((now - start).TotalHours());
    Log::Info("Total Hour Show interads: {}", hours);
    Log::Info("Total Day Show interads: {}", hours / 24);
    return static_cast<int32_t>(hours / 24);
}

int32_t GameProgressTracker::GetCurrentDay() { return DaysBetween(Global::StartDate(), SaveClock::LocalNow()); }

// A single RemoveAdsToken in the wallet is enough to make this false.
bool GameProgressTracker::IsAd() {
    return SavePackage::Default().resourceData->Get(ResourceType::RemoveAdsToken) <= BigInt(0);
}

}  // namespace lf
