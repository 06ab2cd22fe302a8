#pragma once
// An object of a scene: a name, a tag, a layer, an active switch, a transform and its components. A root
// object belongs to its scene, a child to its parent. Activation runs the creation and enable hooks of its
// components before it returns; destruction takes effect at the end of the frame.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class Component;
class Transform;
class Scene;

class SceneObject : public Object {
public:
    // A new active object, a root of the active scene or a child of `parent` (local placement zero).
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    // The same with a transform of a derived kind (the UI's rectangles).
    template <typename TransformT>
    static SceneObject& CreateWith(std::string name, Transform* parent = nullptr);

    // Destroys the object and its children at the end of the frame.
    static void Destroy(SceneObject* object);

    Transform& Tf() const { return *_transform; }
    Scene* OwnerScene() const { return _scene; }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    template <typename T, typename... Args>
    T& Add(Args&&... args);

    template <typename T>
    T* Get() const;
    template <typename T>
    T* GetInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T>
    T* GetInParent() const;

    const std::vector<Component*>& Components() const { return _components; }
    size_t ChildCount() const;
    SceneObject& ChildAt(size_t index) const;
    SceneObject* ParentObject() const;

    // Marks a root object to survive scene loads; does nothing on a child.
    void KeepAcrossLoads();

    // Calls each trigger hook of the components (the physics step's contacts).
    void SendTriggerEnter(Collider& other);
    void SendTriggerStay(Collider& other);

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class Component;

    SceneObject() = default;
    ~SceneObject() override;

    static SceneObject& Place(SceneObject* object, Transform* transform, Transform* parent);
    void AttachComponent(Component* component, uint32_t hooks);
    void UpdateActiveInHierarchy();
    void Activate();
    void Deactivate();
    bool ParentActive() const;
    void DestroyNow();
    void SetSceneRecursive(Scene* scene);

    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyQueued = false;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    std::vector<Component*> _components;
};

template <typename TransformT>
SceneObject& SceneObject::CreateWith(std::string name, Transform* parent) {
    auto* object = new SceneObject();
    object->SetName(std::move(name));
    return Place(object, new TransformT(), parent);
}

template <typename T, typename... Args>
T& SceneObject::Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto* component = new T(std::forward<Args>(args)...);
    AttachComponent(component, HookMaskOf<T>());
    return *component;
}

template <typename T>
T* SceneObject::Get() const {
    for (Component* component : _components)
        if (auto* match = dynamic_cast<T*>(component); match && match->IsAlive()) return match;
    return nullptr;
}

template <typename T>
T* SceneObject::GetInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = Get<T>()) return own;
    for (size_t i = 0; i < ChildCount(); ++i)
        if (T* found = ChildAt(i).template GetInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T>
void SceneObject::GetAllInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (Component* component : _components)
        if (auto* match = dynamic_cast<T*>(component); match && match->IsAlive()) out.push_back(match);
    for (size_t i = 0; i < ChildCount(); ++i) ChildAt(i).template GetAllInChildren<T>(out, includeInactive);
}

template <typename T>
T* SceneObject::GetInParent() const {
    for (const SceneObject* object = this; object;) {
        if (T* found = object->Get<T>()) return found;
        object = object->ParentObject();
    }
    return nullptr;
}

template <typename T>
T* Component::Get() const {
    return _owner->Get<T>();
}

}  // namespace lf

#include "engine/scene/Transform.h"
