#include "foundation/save/SaveClock.h"

#include "engine/host/Host.h"

namespace lf {

DateTime SaveClock::UtcNow() { return DateTime::FromUnixMilliseconds(Host::Current().UtcNowMilliseconds()); }

DateTime SaveClock::LocalNow() { return UtcNow().ToLocalTime(); }

}  // namespace lf
