/*
 * Starts a new buff record from the seconds left in an older one, turning them into end times.
 */
#include "foundation/save/BuffData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/save/SaveClock.h"
#include "foundation/save/SaveUtility.h"

namespace lf {

namespace {

constexpr const char* EarlierTimersKey = "DailyRewardData_New";

// A missing, non-numeric or negative value counts as 0, so no end lies before now.
double SecondsIn(const std::optional<Json>& record, std::string_view name) {
    const Json* member = record ? record->Find(name) : nullptr;
    return member && member->IsNumber() ? std::max(0.0, member->AsDouble()) : 0.0;
}

}  // namespace

void BuffData::Init() {
    std::optional<Json> earlier;
    // A failed load is only logged; both buffs then end at once.
    try {
        earlier = SaveUtility::LoadJson(EarlierTimersKey);
    } catch (const std::exception& error) {
        Log::Warning("No buff timers taken over from {}: {}", EarlierTimersKey, error.what());
    }
    // Both ends share one reading of the clock: at 12:00:00, 90 seconds give 12:01:30.
    const DateTime now = SaveClock::UtcNow();
    damageTimeEnd = now.AddSeconds(SecondsIn(earlier, "damageSeconds"));
    revenueTimeEnd = now.AddSeconds(SecondsIn(earlier, "revenueSeconds"));
    Save();
}

}  // namespace lf
