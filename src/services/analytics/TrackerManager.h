#pragma once
// The registry of the gameplay trackers, one per type: initialises and starts them together, and disposes
// them when it goes.
#include <map>
#include <memory>
#include <typeindex>

#include "foundation/singletons/MonoSingleton.h"
#include "services/analytics/Tracker.h"

namespace lf {

class TrackerManager : public MonoSingleton<TrackerManager> {
public:
    // Throws std::invalid_argument when a tracker of that type is registered already.
    template <typename T>
    void Register(std::unique_ptr<T> tracker) {
        Add(std::type_index(typeid(T)), std::move(tracker));
    }
    void Init();
    void StartTracker();

    template <typename T>
    T* GetTracker() const {
        auto it = _trackers.find(std::type_index(typeid(T)));
        return it != _trackers.end() ? static_cast<T*>(it->second.get()) : nullptr;
    }
    size_t Count() const { return _trackers.size(); }

protected:
    // Kept across scene loads, as every manager that start-up creates.
    void OnStart() override {
        MonoSingleton::OnStart();
        Owner().KeepAcrossLoads();
    }

private:
    void Add(std::type_index type, std::unique_ptr<Tracker> tracker);
    void OnDestroy() override;

    std::map<std::type_index, std::unique_ptr<Tracker>> _trackers;
};

}  // namespace lf
