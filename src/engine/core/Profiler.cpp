/*
 * Keeps one table of totals behind a mutex: a marker appends its row when constructed, and a
 * sample adds its elapsed time to that row when destroyed.
 */
#include "engine/core/Profiler.h"

#include <mutex>
#include <vector>

namespace lf {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<ProfileTotal> totals;
};

Registry& Get() {
    static Registry registry;
    return registry;
}

}  // namespace

ProfileMarker::ProfileMarker(std::string_view name) : _name(name) {
    Registry& registry = Get();
    std::lock_guard lock(registry.mutex);
    // The id is the row's index, so rows must never be removed or reordered. Two markers with the
    // same name get separate rows.
    _id = static_cast<uint32_t>(registry.totals.size());
    registry.totals.push_back({name, 0, 0});
}

ProfileSample::~ProfileSample() {
    // Measured before the lock is taken, so waiting for the mutex is not counted.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    Registry& registry = Get();
    std::lock_guard lock(registry.mutex);
    ProfileTotal& total = registry.totals[_marker.Id()];
    total.milliseconds += ms;
    ++total.calls;
}

size_t Profiler::TotalCount() {
    std::lock_guard lock(Get().mutex);
    return Get().totals.size();
}

ProfileTotal Profiler::Total(size_t index) {
    std::lock_guard lock(Get().mutex);
    return Get().totals.at(index);
}

void Profiler::Reset() {
    std::lock_guard lock(Get().mutex);
    for (ProfileTotal& total : Get().totals) total = {total.name, 0, 0};
}

}  // namespace lf
