/*
 * Derives each answer from the host's UTC clock.
 */
#include "foundation/save/SaveClock.h"

#include "engine/host/Host.h"

namespace lf {

DateTime SaveClock::UtcNow() { return DateTime::FromUnixMilliseconds(Host::Current().UtcNowMilliseconds()); }

DateTime SaveClock::LocalNow() { return UtcNow().ToLocalTime(); }

double SaveClock::SecondsUntilLocal(const DateTime& localTime) {
    // The argument counts as local time whatever kind it carries.
    return (localTime.WithKind(DateTimeKind::Local).ToUniversalTime() - UtcNow()).TotalSeconds();
}

}  // namespace lf
