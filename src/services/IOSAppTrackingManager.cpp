/*
 * Writes two log lines and finishes without awaiting anything, so a caller is not held up.
 */
#include "services/IOSAppTrackingManager.h"

#include "engine/core/Log.h"

namespace lf {

Task<> IOSAppTrackingManager::Request() {
    Log::Info("REQUEST ATT");
    Log::Info("Tracking authorisation is not asked for: this platform has no such prompt");
    co_return;
}

}  // namespace lf
