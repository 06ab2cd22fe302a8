#pragma once
// One pool of scene objects made from one template: idle objects wait, deactivated, under the pool's
// holder, and are handed out oldest first. The pooled component's type is checked by the pool manager.
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Profiler.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "foundation/pools/IPoolable.h"
#include "foundation/pools/ObjectKey.h"
#include "foundation/pools/RingQueue.h"

namespace lf {

class PoolItem;
class PoolManager;

// How the pool finds its component on a new object, and what that component's type is.
struct PooledType {
    const std::type_info* type = nullptr;
    Component* (*find)(SceneObject& object) = nullptr;
    IPoolable* (*poolable)(Component& item) = nullptr;  // null when T does not implement IPoolable

    template <typename T>
    static PooledType Of() {
        PooledType type{&typeid(T), [](SceneObject& object) -> Component* { return object.Get<T>(); }};
        if constexpr (std::is_base_of_v<IPoolable, T>)
            type.poolable = [](Component& item) -> IPoolable* { return static_cast<T*>(&item); };
        return type;
    }
};

class ObjectPool {
public:
    ObjectPool(ObjectKey key, std::string templateKey, PooledType type, Transform& parent, int32_t initAmount,
               bool instantiateIfOver);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    ObjectKey Key() const { return _key; }
    const std::type_info& ComponentType() const { return *_type.type; }
    size_t TotalCount() const { return _all.size(); }

    // The next idle object, activated; a new one when none is idle and the pool may grow; else null.
    Component* Get();
    SceneObject* GetObject();
    // Takes an object back; unknown objects, null and idle ones are ignored.
    void Release(SceneObject* object);
    void Release(Component* item);
    void ResetAll();
    void Prewarm(int32_t count);
    void EnsureCapacity(int32_t count);
    // Destroys idle objects until `count` remain or `maxDestroy` are gone; the number destroyed.
    int32_t TrimInactiveTo(int32_t count, int32_t maxDestroy);
    Component* CreateNew(bool inactive);

private:
    void ReturnToHolder(Component& item);

    ObjectKey _key;
    std::string _templateKey;
    PooledType _type;
    Ref<Transform> _parent;
    bool _instantiateIfOver;
    std::vector<Ref<Component>> _all;
    RingQueue<Ref<Component>> _inactive;
    std::unordered_map<SceneObject*, Ref<Component>> _itemsByObject;
    std::unordered_map<Component*, Ref<PoolItem>> _poolItems;
};

}  // namespace lf
