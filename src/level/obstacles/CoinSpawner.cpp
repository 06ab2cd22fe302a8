/*
 * Shows a pooled coin pop-up for an amount and does nothing when the cap is reached or the pool
 * yields no coin. The pool manager is given the spawn root before each fetch and loses it again
 * when the spawner is disabled.
 */
#include "level/obstacles/CoinSpawner.h"

#include "foundation/pools/PoolManager.h"
#include "level/obstacles/Coin.h"

namespace lf {

void CoinSpawner::SpawnCoin(const BigInt& coinValue, Vec3 pos, Vec3 scale,
                            const std::optional<std::string>& displayText) {
    if (maxCoinVisuals > 0 && Coin::ActiveVisualCount() >= maxCoinVisuals) return;
    PoolManager& pools = PoolManager::Instance();
    pools.SetCoinVisualRoot(spawnRoot.Get());
    Coin* coin = pools.Get<Coin>(ObjectKey::CoinObject);
    if (!coin) return;
    coin->Setup(coinValue, displayText);
    coin->TF().SetPosition(pos + _offset);
    coin->TF().SetLocalScale(scale);
}

void CoinSpawner::OnDisable() {
    if (PoolManager* pools = PoolManager::Current()) pools->SetCoinVisualRoot(nullptr);
}

}  // namespace lf
