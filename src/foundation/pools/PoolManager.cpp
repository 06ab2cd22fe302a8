/*
 * Builds one ObjectPool per usable configuration row and routes requests to it by key. Start-up
 * must fill the type table through SetPooledType before Init runs, since CreatePool copies each
 * key's type from there. Init then makes a holder object per row under poolRoot, and
 * CreateTypedPool checks the template before it builds the pool. Requests for a key without a pool
 * give null or 0, or do nothing.
 */
#include "foundation/pools/PoolManager.h"

#include "engine/scene/Templates.h"

namespace lf {
namespace {

struct PooledTypeTable {
    std::array<PooledType, kObjectKeyCount> types{};
};

void ResetLocalPose(Transform& transform) { transform.SetLocalPose(Vec3(0.0f), Quat(1, 0, 0, 0), Vec3(1.0f)); }

}  // namespace

void PoolManager::SetPooledType(ObjectKey key, PooledType type) {
    const auto index = static_cast<int32_t>(key);
    if (index >= 0 && index < kObjectKeyCount) Engine::Current().Static<PooledTypeTable>().types[index] = type;
}

void PoolManager::OnStart() {
    MonoSingleton::OnStart();
    Init();
}

void PoolManager::Init() {
    _pools.clear();
    // This raw pointer leads into _pools, so it must be dropped together with the pools just
    // cleared.
    _projectilePool = nullptr;
    _coinPoolRoot.Reset();
    // A root that is already set is kept; otherwise one is made under the manager's own transform.
    if (!poolRoot) {
        SceneObject& pools = SceneObject::Create("Pools", &Tf());
        ResetLocalPose(pools.Tf());
        poolRoot = Ref<Transform>(pools.Tf());
    }
    if (!config) {
        Log::Error("PoolConfigData is null.");
        return;
    }
    for (const PoolData& row : config->poolDatas) CreatePool(&row);
}

void PoolManager::CreatePool(const PoolData* data) {
    if (!data || data->templateKey.empty() || !Templates::Has(data->templateKey)) return;
    SceneObject& holder = SceneObject::Create(std::string(ObjectKeyName(data->key)), poolRoot.Get());
    ResetLocalPose(holder.Tf());
    const auto index = static_cast<int32_t>(data->key);
    if (index < 0 || index >= kObjectKeyCount) return;
    const PooledType type = Engine::Current().Static<PooledTypeTable>().types[index];
    // Remembered so that SetCoinVisualRoot can later move the whole holder, idle coins included.
    if (data->key == ObjectKey::CoinObject) _coinPoolRoot = Ref<Transform>(holder.Tf());
    CreateTypedPool(*data, holder.Tf(), type);
}

void PoolManager::CreateTypedPool(const PoolData& data, Transform& holder, PooledType type) {
    // One throwaway clone shows whether the template carries the component. ObjectPool does not
    // check this itself, so a wrong template has to be turned away before the pool prewarms.
    SceneObject& probe = Templates::InstantiateInactive(data.templateKey, &holder);
    // A key that start-up gave no type has a null find, which also ends in the error below.
    const bool hasComponent = type.find && type.find(probe);
    SceneObject::Destroy(&probe);
    if (!hasComponent) {
        Log::Error("Prefab {} does not have component {}.", data.templateKey,
                   type.type ? ShortTypeName(*type.type) : std::string("of its key"));
        return;
    }
    auto pool =
        std::make_unique<ObjectPool>(data.key, data.templateKey, type, holder, data.initAmount, data.instantiateIfOver);
    if (data.key == ObjectKey::Projectile) _projectilePool = pool.get();
    // If two rows share a key, the later one's pool replaces the earlier.
    _pools[data.key] = std::move(pool);
}

ObjectPool* PoolManager::PoolOf(ObjectKey key) const {
    auto it = _pools.find(key);
    return it == _pools.end() ? nullptr : it->second.get();
}

SceneObject* PoolManager::Get(ObjectKey key) {
    ObjectPool* pool = PoolOf(key);
    return pool ? pool->GetObject() : nullptr;
}

void PoolManager::Release(ObjectKey key, SceneObject* object) {
    if (ObjectPool* pool = PoolOf(key)) pool->Release(object);
}

void PoolManager::ResetAll() {
    for (auto& [key, pool] : _pools) pool->ResetAll();
}

// Counts idle and borrowed objects together; a key that is not an enemy's gives 0 even if its pool
// exists.
int32_t PoolManager::GetEnemyPoolCount(ObjectKey key) const {
    ObjectPool* pool = IsEnemyKey(key) ? PoolOf(key) : nullptr;
    return pool ? static_cast<int32_t>(pool->TotalCount()) : 0;
}

void PoolManager::EnsureEnemyPoolCapacity(ObjectKey key, int32_t count) {
    if (ObjectPool* pool = IsEnemyKey(key) ? PoolOf(key) : nullptr) pool->EnsureCapacity(count);
}

int32_t PoolManager::TrimEnemyPool(ObjectKey key, int32_t targetCount, int32_t maxDestroy) {
    ObjectPool* pool = IsEnemyKey(key) ? PoolOf(key) : nullptr;
    return pool ? pool->TrimInactiveTo(targetCount, maxDestroy) : 0;
}

// Moves the coin holder under the given root, or back under poolRoot for null. The coin pool keeps
// returning coins to this holder wherever it hangs. Without a coin pool nothing happens.
void PoolManager::SetCoinVisualRoot(Transform* visualRoot) {
    Transform* holder = _coinPoolRoot.Get();
    if (!holder) return;
    Transform* target = visualRoot ? visualRoot : poolRoot.Get();
    if (holder->Parent() == target) return;
    if (!visualRoot) {
        holder->SetParent(target, true);
    } else {
        holder->SetParent(visualRoot, false);
        // Puts the holder exactly on the visual root, with no offset, rotation or scaling of its
        // own.
        ResetLocalPose(*holder);
    }
}

}  // namespace lf
