/*
 * Lends out clones of one template and takes them back for reuse. Get takes the longest idle
 * object from _inactive, or makes a clone if the pool may grow; Release queues it again. _all
 * lists idle and borrowed clones alike, and two maps lead from an object to its component and from
 * a component to its PoolItem. The PoolItem's in-pool flag has to change before an object is
 * switched on or off, because PoolItem::OnDisable reads it.
 */
#include "foundation/pools/ObjectPool.h"

#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "foundation/pools/PoolItem.h"

namespace lf {
namespace {

const ProfileMarker kCreateNew("Pool.CreateNew");
const ProfileMarker kEnable("Pool.Enable");
const ProfileMarker kOnSpawned("Pool.OnSpawned");

}  // namespace

ObjectPool::ObjectPool(ObjectKey key, std::string templateKey, PooledType type, Transform& parent, int32_t initAmount,
                       bool instantiateIfOver)
    : _key(key),
      _templateKey(std::move(templateKey)),
      _type(type),
      _parent(parent),
      _instantiateIfOver(instantiateIfOver) {
    Prewarm(initAmount);
}

Component* ObjectPool::CreateNew(bool inactive) {
    ProfileSample sample(kCreateNew);
    SceneObject& object = Templates::InstantiateInactive(_templateKey, _parent.Get());
    Component* item = _type.find(object);
    PoolItem* poolItem = object.Get<PoolItem>();
    if (!poolItem) poolItem = &object.Add<PoolItem>();
    // Done while the clone is still inactive, so that its PoolItem knows its pool and state before
    // the first activation.
    poolItem->Init(_key, this, inactive);
    _itemsByObject[&object] = Ref<Component>(item);
    _poolItems[item] = Ref<PoolItem>(poolItem);
    _all.emplace_back(item);
    if (!inactive) object.SetActive(true);
    return item;
}

// Queue entries whose component is gone come out null and are skipped, so a new clone is made only
// once the queue is used up.
Component* ObjectPool::Get() {
    Component* item = nullptr;
    while (!_inactive.Empty() && !item) item = _inactive.Pop().Get();
    if (!item) {
        if (!_instantiateIfOver) return nullptr;
        item = CreateNew(false);
    }
    auto poolItem = _poolItems.find(item);
    if (poolItem != _poolItems.end() && poolItem->second) poolItem->second->SetInPool(false);
    {
        ProfileSample sample(kEnable);
        item->Owner().SetActive(true);
    }
    if (_type.poolable) {
        ProfileSample sample(kOnSpawned);
        _type.poolable(*item)->OnSpawned();
    }
    return item;
}

SceneObject* ObjectPool::GetObject() {
    Component* item = Get();
    return item ? &item->Owner() : nullptr;
}

void ObjectPool::Release(SceneObject* object) {
    if (!object) return;
    auto it = _itemsByObject.find(object);
    if (it == _itemsByObject.end()) return;
    Component* item = it->second.Get();
    // The map is keyed by raw address, so the entry counts only if its component still belongs to
    // this very object.
    if (item && &item->Owner() == object) Release(item);
}

void ObjectPool::Release(Component* item) {
    if (!item) return;
    auto it = _poolItems.find(item);
    if (it == _poolItems.end()) return;
    PoolItem* poolItem = it->second.Get();
    if (poolItem) {
        // A second return stops here; queuing the item twice would let Get lend one object to two
        // borrowers.
        if (poolItem->IsInPool()) return;
        // Set before ReturnToHolder switches the object off, or PoolItem::OnDisable would call
        // Release again from within.
        poolItem->SetInPool(true);
    }
    ReturnToHolder(*item);
    _inactive.Push(Ref<Component>(item));
}

void ObjectPool::ReturnToHolder(Component& item) {
    // The component hears of its return before this method moves the object under the holder and
    // deactivates it.
    if (_type.poolable) _type.poolable(item)->OnDespawned();
    Transform& transform = item.Tf();
    if (_parent && transform.Parent() != _parent.Get()) transform.SetParent(_parent.Get(), true);
    item.Owner().SetActive(false);
}

// Takes back borrowed objects too. The queue is emptied first because each live entry of _all is
// pushed again, in order of creation; OnDespawned therefore also reaches items that were already
// idle.
void ObjectPool::ResetAll() {
    _inactive.Clear();
    for (Ref<Component>& entry : _all) {
        Component* item = entry.Get();
        if (!item) continue;
        auto it = _poolItems.find(item);
        PoolItem* poolItem = it != _poolItems.end() ? it->second.Get() : nullptr;
        if (poolItem) poolItem->SetInPool(true);
        ReturnToHolder(*item);
        _inactive.Push(entry);
    }
}

void ObjectPool::Prewarm(int32_t count) {
    for (int32_t i = 0; i < count; ++i) _inactive.Push(Ref<Component>(CreateNew(true)));
}

// Borrowed objects count towards the capacity: with 30 in the pool, a request for 50 makes 20 and
// a request for 10 makes none.
void ObjectPool::EnsureCapacity(int32_t count) {
    if (static_cast<int64_t>(TotalCount()) >= count) return;
    Prewarm(count - static_cast<int32_t>(TotalCount()));
}

// Borrowed objects are not destroyed, so the target may be missed: with 12 in all, 4 of them idle,
// a target of 5 and a limit of 10, it destroys 4 and leaves 8.
int32_t ObjectPool::TrimInactiveTo(int32_t count, int32_t maxDestroy) {
    int32_t destroyed = 0;
    while (static_cast<int64_t>(TotalCount()) > count && destroyed < maxDestroy) {
        if (_inactive.Empty()) break;
        Ref<Component> entry = _inactive.Pop();
        Component* item = entry.Get();
        if (!item) continue;
        auto it = _poolItems.find(item);
        if (it == _poolItems.end() || !it->second || !it->second->IsInPool()) {
            _inactive.Push(entry);
            break;
        }
        SceneObject& object = item->Owner();
        // The object leaves both maps and the list before it is destroyed, so no raw address of it
        // stays behind as a key.
        _itemsByObject.erase(&object);
        _poolItems.erase(it);
        std::erase_if(_all, [item](const Ref<Component>& r) { return r.Get() == item; });
        SceneObject::Destroy(&object);
        ++destroyed;
    }
    return destroyed;
}

}  // namespace lf
