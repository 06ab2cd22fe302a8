/*
 * Sends a borrowed object back to its pool when something else switches it off.
 */
#include "foundation/pools/PoolItem.h"

#include "foundation/pools/ObjectPool.h"
#include "foundation/pools/PoolManager.h"

namespace lf {

void PoolItem::Init(ObjectKey key, ObjectPool* pool, bool isInPool) {
    _key = key;
    _pool = pool;
    _isInPool = isInPool;
    _owner = PoolManager::Current();
}

void PoolItem::OnDisable() {
    // The manager is checked because _pool is a raw pointer and the pool dies with it.
    if (!_isInPool && _pool && _owner) _pool->Release(&Owner());
}

}  // namespace lf
