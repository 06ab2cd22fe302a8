#include "meta/offers/BonusCoinManager.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "foundation/save/SaveClock.h"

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
    return CurrentIndex() >= _maxReward;
}

void BonusCoinManager::SetMaxReward(int32_t maxReward) {
    _maxReward = maxReward;
    OnChanged();
}

void BonusCoinManager::OnWatchedAd() {
    if (!_handler) return;
    ActiveNewDay();
    _handler->SetAmountWatched(_handler->AmountWatched() + 1);
    OnChanged();
}

void BonusCoinManager::ActiveNewDay() {
    if (!_handler) return;
    if (SaveClock::LocalNow().Date() == _handler->CurrentDay().Date()) return;
    _handler->ActiveNewDay();
    OnChanged();
}

int64_t BonusCoinManager::GetTimeRemain() const {
    const DateTime now = SaveClock::LocalNow();
    const DateTime midnight = now.Date().AddDays(1);
    return std::max<int64_t>(0, static_cast<int64_t>((midnight - now).TotalSeconds()));
}

}  // namespace lf
