#pragma once
// Carried by every pooled object: the key of its pool, whether it rests idle there, and the return to the
// pool when the object is switched off from anywhere while borrowed.
#include "engine/scene/SceneObject.h"
#include "foundation/pools/ObjectKey.h"

namespace lf {

class ObjectPool;
class PoolManager;

class PoolItem : public Component {
public:
    ObjectKey Key() const { return _key; }
    bool IsInPool() const { return _isInPool; }

    void Init(ObjectKey key, ObjectPool* pool, bool isInPool);
    void SetInPool(bool value) { _isInPool = value; }

    void OnDisable() override;

private:
    ObjectKey _key = ObjectKey::Soldier;
    bool _isInPool = false;
    ObjectPool* _pool = nullptr;
    Ref<PoolManager> _owner;  // the pool lives as long as its manager
};

}  // namespace lf
