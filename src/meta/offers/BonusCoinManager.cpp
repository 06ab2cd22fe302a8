/*
 * Counts the bonus-coin videos on the bound record and compares them with the day's cap. The day
 * is checked every second and before each read or count. OnChanged tells listeners of a new
 * binding, a new cap, a counted video or a new day.
 */
#include "meta/offers/BonusCoinManager.h"

#include "engine/scene/SceneObject.h"
#include "meta/offers/OfferDay.h"

namespace lf {

void BonusCoinManager::OnStart() { Owner().KeepAcrossLoads(); }

void BonusCoinManager::Init(IBonusCoinData* handler, int32_t maxReward) {
    _handler = handler;
    _maxReward = maxReward;
    _dayCheck.Cancel();
    ActiveNewDay();
    _dayCheck.Repeat(1s, 1s, Clock::Scaled, [this] { ActiveNewDay(); });
    OnChanged();
}

int32_t BonusCoinManager::CurrentIndex() {
    ActiveNewDay();
    return _handler ? _handler->AmountWatched() : 0;
}

bool BonusCoinManager::IsFull() {
    if (!_handler) return true;
    if (_maxReward < 0) return false;
    // A cap of 0 is full from the start, since 0 >= 0.
    return CurrentIndex() >= _maxReward;
}

void BonusCoinManager::SetMaxReward(int32_t maxReward) {
    _maxReward = maxReward;
    OnChanged();
}

void BonusCoinManager::OnWatchedAd() {
    if (!_handler) return;
    // The day is settled first, so that this video counts towards today.
    ActiveNewDay();
    CountWatchedVideo(*_handler);
    OnChanged();
}

void BonusCoinManager::ActiveNewDay() {
    if (_handler && StartNewOfferDay(*_handler)) OnChanged();
}

int64_t BonusCoinManager::GetTimeRemain() const { return SecondsToLocalMidnight(); }

}  // namespace lf
