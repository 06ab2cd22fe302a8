/*
 * Makes a question asked before Init fail with an exception instead of dereferencing null.
 */
#include "services/analytics/ProgressManager.h"

#include <stdexcept>

namespace lf {

IProgressTracker& ProgressManager::Installed() const {
    if (!_tracker) throw std::logic_error("ProgressManager has no progress tracker installed");
    return *_tracker;
}

}  // namespace lf
