/*
 * Shows an amount on a pooled label and schedules its return on the scaled game clock. Enabling
 * and disabling keep a count of visible coins, held per engine and not in a global.
 */
#include "level/obstacles/Coin.h"

#include <algorithm>
#include <chrono>

#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"
#include "foundation/pools/PoolItem.h"
#include "foundation/pools/PoolManager.h"

namespace lf {
namespace {

struct CoinCount {
    int32_t active = 0;
};

int32_t& Active() { return Engine::Current().Static<CoinCount>().active; }

}  // namespace

int32_t Coin::ActiveVisualCount() { return Active(); }

void Coin::Setup(const BigInt& value, const std::optional<std::string>& displayText) {
    _value = value;
    std::string shown = displayText ? *displayText : FormatValue(value);
    // The label is written only when its text changes.
    if (TextMesh* label = valueText.Get(); label && label->Text() != shown) label->SetText(std::move(shown));
    // A coin set up with token 5, switched off and set up again holds 7, so a late release for 5
    // does nothing.
    const int32_t token = ++_lifeToken;
    _release.Schedule(std::chrono::milliseconds(std::max(time, 0)), Clock::Scaled, [this, token] { Release(token); });
}

void Coin::Release(int32_t token) {
    if (token != _lifeToken || !IsAlive()) return;
    PoolManager* pools = PoolManager::Current();
    if (pools)
        pools->Release(ObjectKey::CoinObject, &Owner());
    else
        Owner().SetActive(false);
}

void Coin::OnEnable() { ++Active(); }

void Coin::OnDisable() {
    ++_lifeToken;
    _release.Cancel();
    // The floor keeps the count from going negative.
    Active() = std::max(Active() - 1, 0);
}

}  // namespace lf
