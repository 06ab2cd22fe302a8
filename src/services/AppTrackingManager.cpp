#include "services/AppTrackingManager.h"

#include "engine/core/Log.h"

namespace lf {

Task<> AppTrackingManager::ShowDialog(std::function<void()> onClose) {
    (void)onClose;
    co_return;
}

Task<> IOSAppTrackingManager::Request() {
    Log::Info("REQUEST ATT");
    Log::Info("Tracking authorisation is not asked for: this platform has no such prompt");
    co_return;
}

}  // namespace lf
