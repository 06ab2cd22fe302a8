/*
 * Counts, per template key, the handles that are taken and not yet released. Constructing a handle
 * with an instance adds one, moving it passes the same hold on without touching the count, and
 * Release takes one off.
 */
#include "shell/ui/panels/PanelAssetHandle.h"

#include <map>
#include <utility>

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace lf {
namespace {

struct Holds {
    std::map<std::string, int, std::less<>> byKey;
};

Holds& TheHolds() { return Engine::Current().Static<Holds>(); }

}  // namespace

PanelAssetHandle::PanelAssetHandle(std::string key, SceneObject& instance)
    : _key(std::move(key)), _instance(instance), _valid(true) {
    ++TheHolds().byKey[_key];
}

PanelAssetHandle::PanelAssetHandle(PanelAssetHandle&& other) noexcept
    : _key(std::move(other._key)), _instance(std::move(other._instance)), _valid(std::exchange(other._valid, false)) {}

// A hold this handle already had is not released by the assignment, only forgotten.
PanelAssetHandle& PanelAssetHandle::operator=(PanelAssetHandle&& other) noexcept {
    if (this != &other) {
        _key = std::move(other._key);
        _instance = std::move(other._instance);
        _valid = std::exchange(other._valid, false);
    }
    return *this;
}

void PanelAssetHandle::Release() {
    if (!_valid) return;
    // Cleared before the instance is destroyed, so a second call returns at once and the count
    // drops only once.
    _valid = false;
    // A handle can outlive the engine, and the counts go with the engine's statics.
    if (Engine::HasCurrent()) --TheHolds().byKey[_key];
    if (SceneObject* instance = _instance.Get()) SceneObject::Destroy(instance);
    _instance.Reset();
}

int PanelAssetHandle::HeldCount(const std::string& key) {
    auto& byKey = TheHolds().byKey;
    // Looked up with find, since operator[] would add an entry for a key that was merely asked
    // about.
    auto it = byKey.find(key);
    return it == byKey.end() ? 0 : it->second;
}

int PanelAssetHandle::HeldCount() {
    int total = 0;
    for (const auto& [key, count] : TheHolds().byKey) total += count;
    return total;
}

}  // namespace lf
