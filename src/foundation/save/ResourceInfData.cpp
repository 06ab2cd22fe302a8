/*
 * Tracks until when a resource is unlimited, as one end time per type compared with the local
 * clock. An expired entry stays in the map and counts as no period.
 */
#include "foundation/save/ResourceInfData.h"

#include "engine/core/Log.h"
#include "foundation/save/SaveClock.h"

namespace lf {

bool ResourceInfData::IsTimeInf(ResourceType type) const {
    const auto found = timeInfRes.find(type);
    return found != timeInfRes.end() && found->second > SaveClock::LocalNow();
}

DateTime ResourceInfData::GetTimeInf(ResourceType type, const DateTime& defaultTime) const {
    const auto found = timeInfRes.find(type);
    return found != timeInfRes.end() && found->second > defaultTime ? found->second : defaultTime;
}

void ResourceInfData::AddTimeInf(ResourceType type, int32_t minutes, std::string_view source) {
    const DateTime now = SaveClock::LocalNow();
    const auto found = timeInfRes.find(type);
    // A running period grows from its end, an expired one restarts now: at 10:00, adding 15
    // minutes to an end of 10:30 gives 10:45, and to an end of 09:00 gives 10:15.
    const DateTime start = found != timeInfRes.end() && found->second > now ? found->second : now;
    const DateTime end = start.AddMinutes(minutes).WithKind(DateTimeKind::Local);
    timeInfRes[type] = end;
    Log::Info("Unlimited {} until {}", int32_t(type), end.ToIsoString());
    Save();
}

}  // namespace lf
