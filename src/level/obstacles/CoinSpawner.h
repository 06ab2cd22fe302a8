#pragma once
// Shows the coin pop-ups of destroyed lane content, at most maxCoinVisuals at once. The coins themselves are
// credited by the caller; a pop-up over the cap is simply not shown.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/data/BigInt.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class CoinSpawner : public MonoSingleton<CoinSpawner> {
public:
    Ref<Transform> spawnRoot;     // the pop-ups are shown under it
    int32_t maxCoinVisuals = 64;  // 0 or less: no cap

    // Shows `coinValue` (or `displayText`) 1.5 m above `pos` at local scale `scale`.
    void SpawnCoin(const BigInt& coinValue, Vec3 pos, Vec3 scale,
                   const std::optional<std::string>& displayText = std::nullopt);

private:
    void OnDisable() override;

    Vec3 _offset{0, 1.5f, 0};
};

}  // namespace lf
