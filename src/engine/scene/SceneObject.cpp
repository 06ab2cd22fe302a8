/*
 * Builds scene objects, switches them on and off, runs their components' hooks and takes them
 * down. Creation, SetActive and re-parenting end in UpdateActiveInHierarchy, which acts only when
 * the wanted state differs from the current one and then carries the change down to the children.
 * Hooks may call back into the same object, so the state flags are set before the enable and
 * disable hooks and tested again afterwards. Destroy only queues; DestroyNow does the teardown.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace lf {

SceneObject& SceneObject::Create(std::string name, Transform* parent) { return CreateWith<Transform>(name, parent); }

// Links object and transform both ways, with the transform as the first component. Activity is
// worked out last because it reads the transform, the parent and the scene set here.
SceneObject& SceneObject::Place(SceneObject* object, Transform* transform, Transform* parent) {
    Engine& engine = Engine::Current();
    ++engine._liveObjects;
    object->_transform = transform;
    transform->_owner = object;
    object->_components.push_back(transform);
    if (parent) {
        object->_scene = parent->Owner()._scene;
        transform->_parent = parent;
        parent->_children.push_back(transform);
    } else {
        // A root made while the engine is building a scene joins that scene, not the active one.
        object->_scene = engine._building ? engine._building : &engine.ActiveScene();
        object->_scene->AddRoot(object);
    }
    object->UpdateActiveInHierarchy();
    return *object;
}

SceneObject::~SceneObject() {
    for (Component* component : _components) Object::Free(component);
}

void SceneObject::Destroy(SceneObject* object) {
    // The queued flag keeps an object from entering the destroy queue twice.
    if (!object || object->_destroyQueued || !object->IsAlive()) return;
    object->_destroyQueued = true;
    Engine::Current().QueueDestroy(object);
}

size_t SceneObject::ChildCount() const { return _transform->ChildCount(); }
SceneObject& SceneObject::ChildAt(size_t index) const { return _transform->Child(index).Owner(); }
SceneObject* SceneObject::ParentObject() const {
    Transform* parent = _transform->Parent();
    return parent ? &parent->Owner() : nullptr;
}

// For a root the scene stands in for the parent, which is what keeps the objects of a loaded scene
// inactive until it is activated.
bool SceneObject::ParentActive() const {
    if (Transform* parent = _transform->Parent()) return parent->Owner()._activeInHierarchy;
    return _scene && _scene->IsActivated();
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active || !IsAlive()) return;
    // The switch is remembered even under an inactive parent, where no hook runs now; it counts
    // once the parent becomes active.
    _activeSelf = active;
    UpdateActiveInHierarchy();
}

void SceneObject::UpdateActiveInHierarchy() {
    const bool shouldBeActive = _activeSelf && ParentActive() && IsAlive();
    if (shouldBeActive && !_activeInHierarchy) {
        Activate();
    } else if (!shouldBeActive && _activeInHierarchy) {
        Deactivate();
    }
}

void SceneObject::Activate() {
    _activeInHierarchy = true;
    Engine& engine = Engine::Current();
    // Loops by index and reads the size anew each time, since a hook may add components and
    // reallocate the vector. The loop ends early if a hook switches the object off again.
    for (size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
        Component* component = _components[i];
        if (!component->IsAlive()) continue;
        if (!component->_awoken) {
            // Set before the call, so that a hook that toggles the object cannot cause a second
            // Awake.
            component->_awoken = true;
            Guarded("Awake", [&] { component->Awake(); });
        }
        // Awake may have disabled the component, switched the object off, or switched it off and
        // on so that the component is already live; each case must skip this block. A component
        // added by a hook was enabled in AttachComponent and is skipped here as well.
        if (_activeInHierarchy && component->_enabled && !component->_live && component->IsAlive()) {
            component->_live = true;
            engine.Register(*component);
            Guarded("OnEnable", [&] { component->OnEnable(); });
        }
    }
    // Children come after the object's own components, so a parent's Awake and OnEnable run before
    // those of its children.
    for (size_t i = 0; i < _transform->ChildCount() && _activeInHierarchy; ++i)
        _transform->Child(i).Owner().UpdateActiveInHierarchy();
}

void SceneObject::Deactivate() {
    // Cleared first, so that the children updated below find their parent inactive. If an
    // OnDisable hook switches the object back on, both loops stop.
    _activeInHierarchy = false;
    Engine& engine = Engine::Current();
    for (size_t i = 0; i < _components.size() && !_activeInHierarchy; ++i) {
        Component* component = _components[i];
        if (!component->_live) continue;
        component->_live = false;
        engine.Unregister(*component);
        Guarded("OnDisable", [&] { component->OnDisable(); });
    }
    for (size_t i = 0; i < _transform->ChildCount() && !_activeInHierarchy; ++i)
        _transform->Child(i).Owner().UpdateActiveInHierarchy();
}

// On an inactive object the component is only stored, and Activate runs its Awake later. On an
// active one Awake and OnEnable run before this returns.
void SceneObject::AttachComponent(Component* component, uint32_t hooks) {
    component->_owner = this;
    component->_hooks = hooks;
    _components.push_back(component);
    if (!_activeInHierarchy) return;
    component->_awoken = true;
    Guarded("Awake", [&] { component->Awake(); });
    if (_activeInHierarchy && component->_enabled && !component->_live && component->IsAlive()) {
        component->_live = true;
        Engine::Current().Register(*component);
        Guarded("OnEnable", [&] { component->OnEnable(); });
    }
}

void SceneObject::KeepAcrossLoads() {
    if (_transform->Parent() || !_scene) return;
    Scene& persistent = Engine::Current().PersistentScene();
    if (_scene == &persistent) return;
    _scene->RemoveRoot(this);
    persistent.AddRoot(this);
    // The whole subtree must change scene, since each object holds its own scene pointer.
    SetSceneRecursive(&persistent);
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (Transform* child : _transform->_children) child->Owner().SetSceneRecursive(scene);
}

void SceneObject::SendTriggerEnter(Collider& other) {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i];
        // The mask skips components whose type has no such hook, and the live flag those that are
        // disabled, including ones that an earlier hook in this loop switched off.
        if ((component->_hooks & hook::TriggerEnter) && component->_live)
            Guarded("OnTriggerEnter", [&] { component->OnTriggerEnter(other); });
    }
}

void SceneObject::SendTriggerStay(Collider& other) {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i];
        if ((component->_hooks & hook::TriggerStay) && component->_live)
            Guarded("OnTriggerStay", [&] { component->OnTriggerStay(other); });
    }
}

// Tears down in a fixed order: OnDisable, then the children, then OnDestroy, then the links to
// parent and scene. The object is freed last.
void SceneObject::DestroyNow() {
    if (!IsAlive()) return;
    Engine& engine = Engine::Current();
    if (_activeInHierarchy) Deactivate();
    while (_transform->ChildCount() > 0) _transform->_children.back()->Owner().DestroyNow();
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i];
        // A component that was never awoken, as in an object that was never active, gets no
        // OnDestroy.
        if (component->_awoken && component->IsAlive()) Guarded("OnDestroy", [&] { component->OnDestroy(); });
    }
    // Hooks above may have added children; take them down too.
    while (_transform->ChildCount() > 0) _transform->_children.back()->Owner().DestroyNow();
    // Removes this object from the parent's child list, which is what lets the parent's loops over
    // its last child come to an end.
    _transform->DetachFromParent();
    // After the detach a former child has no parent either; RemoveRoot finds no entry for it and
    // changes nothing.
    if (!_transform->Parent() && _scene) _scene->RemoveRoot(this);
    for (Component* component : _components) component->_owner = nullptr;
    --engine._liveObjects;
    Object::Free(this);
}

}  // namespace lf
