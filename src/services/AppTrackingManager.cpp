/*
 * Supplies the awaitable ShowDialog, which finishes without waiting for anything.
 */
#include "services/AppTrackingManager.h"

namespace lf {

Task<> AppTrackingManager::ShowDialog(std::function<void()> onClose) {
    (void)onClose;
    co_return;
}

}  // namespace lf
