/*
 * Holds the trackers by type and runs each lifecycle step over all of them. The order is that of
 * std::type_index, not of registration, so no tracker may rely on another having gone first.
 */
#include "services/analytics/TrackerManager.h"

#include <stdexcept>

namespace lf {

void TrackerManager::Add(std::type_index type, std::unique_ptr<Tracker> tracker) {
    if (_trackers.count(type)) throw std::invalid_argument("a tracker of this type is registered already");
    _trackers.emplace(type, std::move(tracker));
}

void TrackerManager::Init() {
    for (auto& [type, tracker] : _trackers) tracker->Init();
}

void TrackerManager::StartTracker() {
    for (auto& [type, tracker] : _trackers) tracker->Start();
}

void TrackerManager::OnDestroy() {
    // Every tracker is disposed before the first one is destroyed, so the objects all still exist
    // while Dispose() runs.
    for (auto& [type, tracker] : _trackers) tracker->Dispose();
    _trackers.clear();
}

}  // namespace lf
