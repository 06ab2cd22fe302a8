#pragma once
// Match control: owns one run of the game scene from its build to its end screen. It pauses the run while a
// screen is open, starts it at the player's tap, pays the coins of destroyed lane content with a deferred
// save, and turns the finish event into a win or a loss with its screen chain.
#include <string>

#include "engine/data/BigInt.h"
#include "foundation/singletons/MonoSingleton.h"
#include "run/match/CoinType.h"

namespace lf {

class ResourceData;

class GameController : public MonoSingleton<GameController> {
public:
    bool winGame = false;
    bool loseGame = false;
    // No pausing screen is open; the frame-rate watch and the progress samples read it.
    bool isPlaying = false;

    // Pays one claim of a destroyed object: credits the wallet at once and saves within a second.
    BigInt OnCoinClaim(CoinType type, std::string& displayText);
    BigInt OnCoinClaim(CoinType type);

    // Coins earned in this run.
    const BigInt& AmountCoin() const { return _amountCoin; }
    bool IsPauseGame() const { return !isPlaying; }

    // Saves the wallet's pending coins, the attempt state and the store.
    void FlushRewardSave();

private:
    BigInt _amountCoin;
    BigInt _trackedGameplayCoin;
    BigInt _amountCoinEnemy, _amountCoinTireTower, _amountCoinBoss;
    std::string _coinEnemyText = "0", _coinTireTowerText = "0", _coinBossText = "0";
    ResourceData* _pendingRewardSave = nullptr;
    float _nextSaveCheckpoint = 0;

    static constexpr float SaveCheckpointInterval = 1.0f;
};

}  // namespace lf
