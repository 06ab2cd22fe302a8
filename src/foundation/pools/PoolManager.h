#pragma once
// The keyed object pools: one pool per ObjectKey, built from the pool configuration when the manager
// starts. Lane content, the squad and the volley borrow objects from it and give them back; only enemy pools
// grow and shrink on request. The component type of each key's pool is told by start-up
// (SetPooledType), which knows the game's component types.
#include <array>
#include <memory>
#include <unordered_map>

#include "engine/core/Log.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/pools/PoolConfigData.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class Projectile;

class PoolManager : public MonoSingleton<PoolManager> {
public:
    const PoolConfigData* config = nullptr;
    Ref<Transform> poolRoot;

    // Start-up's table of pooled component types, per world.
    static void SetPooledType(ObjectKey key, PooledType type);
    template <typename T>
    static void SetPooledType(ObjectKey key) {
        SetPooledType(key, PooledType::Of<T>());
    }

    SceneObject* Get(ObjectKey key);
    template <typename T>
    T* Get(ObjectKey key) {
        ObjectPool* pool = PoolOf(key);
        if (!pool) return nullptr;
        if (pool->ComponentType() != typeid(T)) {
            Log::Error("Pool key {} is not ObjectPool<{}>.", ObjectKeyName(key), ShortTypeName<T>());
            return nullptr;
        }
        return static_cast<T*>(pool->Get());
    }
    template <typename P = Projectile>
    P* GetProjectile() {
        return _projectilePool ? static_cast<P*>(_projectilePool->Get()) : nullptr;
    }
    void Release(ObjectKey key, SceneObject* object);
    void ResetAll();

    int32_t GetEnemyPoolCount(ObjectKey key) const;
    void EnsureEnemyPoolCapacity(ObjectKey key, int32_t count);
    int32_t TrimEnemyPool(ObjectKey key, int32_t targetCount, int32_t maxDestroy);
    void SetCoinVisualRoot(Transform* visualRoot);

    void Init();
    void CreatePool(const PoolData* data);
    ObjectPool* PoolOf(ObjectKey key) const;

protected:
    void OnStart() override;

private:
    void CreateTypedPool(const PoolData& data, Transform& holder, PooledType type);

    std::unordered_map<ObjectKey, std::unique_ptr<ObjectPool>> _pools;
    ObjectPool* _projectilePool = nullptr;
    Ref<Transform> _coinPoolRoot;
};

}  // namespace lf
