#include "run/match/GameController.h"

#include "engine/core/Time.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "foundation/save/ResourceData.h"
#include "foundation/save/SavePackage.h"
#include "level/obstacles/CoinFormat.h"

namespace lf {

BigInt GameController::OnCoinClaim(CoinType type) {
    std::string ignored;
    return OnCoinClaim(type, ignored);
}

BigInt GameController::OnCoinClaim(CoinType type, std::string& displayText) {
    BigInt amount;
    switch (type) {
        case CoinType::TireTower:
        case CoinType::Barrel:
            amount = _amountCoinTireTower;
            displayText = _coinTireTowerText;
            break;
        case CoinType::Boss:
            amount = _amountCoinBoss;
            displayText = _coinBossText;
            break;
        case CoinType::Enemy:
            amount = _amountCoinEnemy;
            displayText = _coinEnemyText;
            break;
        default:
            displayText = "0";
            return BigInt(0);
    }
    ResourceData& wallet = *SavePackage::Default().resourceData;
    if (_pendingRewardSave && _pendingRewardSave != &wallet) FlushRewardSave();
    _pendingRewardSave = &wallet;
    _amountCoin += amount;
    wallet.AddDeferredSave(ResourceData::GameplayCoinType(), amount);
    if (!IsActiveAndEnabled()) FlushRewardSave();
    return amount;
}

void GameController::FlushRewardSave() {
    if (_pendingRewardSave && _pendingRewardSave->HasPendingSave()) _pendingRewardSave->FlushPendingSave();
    if (Prefs::HasStore()) Prefs::Store().Flush();
    _pendingRewardSave = nullptr;
    _nextSaveCheckpoint = static_cast<float>(Time::UnscaledTime()) + SaveCheckpointInterval;
}

}  // namespace lf
