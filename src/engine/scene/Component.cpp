/*
 * Switches components on and off and queues them for destruction, with _live keeping OnEnable and
 * OnDisable in alternation.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace lf {

Component::~Component() = default;

Transform& Component::Tf() const { return Owner().Tf(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // On an inactive object only the flag changes, and no hook runs.
    if (!_owner || !_owner->ActiveInHierarchy() || !IsAlive()) return;
    Engine& engine = Engine::Current();
    if (enabled && !_live) {
        // Set before the hook, so a SetEnabled call made inside OnEnable sees the new state.
        _live = true;
        engine.Register(*this);
        OnEnable();
    } else if (!enabled && _live) {
        _live = false;
        engine.Unregister(*this);
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const { return IsAlive() && _enabled && _owner && _owner->ActiveInHierarchy(); }

void Component::Destroy(Component* component) {
    if (!component || component->_destroyQueued || !component->IsAlive()) return;
    // A second Destroy before the queue runs is ignored.
    component->_destroyQueued = true;
    Engine::Current().QueueDestroy(component);
}

}  // namespace lf
