#include "meta/offers/FreeGemManager.h"

#include <limits>

#include "engine/scene/SceneObject.h"
#include "foundation/save/SaveClock.h"
#include "meta/offers/OfferDay.h"

namespace lf {

void FreeGemManager::OnStart() { Owner().KeepAcrossLoads(); }

void FreeGemManager::Init(IFreeGemShop* handler, int32_t maxReward) {
    _handler = handler;
    _maxReward = maxReward;
    _dayCheck.Cancel();
    ActiveNewDay();
    _dayCheck.Repeat(1s, 1s, Clock::Scaled, [this] { ActiveNewDay(); });
}

void FreeGemManager::OnWatchedAd() {
    if (!_handler) return;
    const int32_t watched = _handler->AmountWatched();
    if (watched < std::numeric_limits<int32_t>::max()) _handler->SetAmountWatched(watched + 1);
    ActiveNewDay();
}

void FreeGemManager::ActiveNewDay() {
    if (!_handler) return;
    if (SaveClock::LocalNow().Date() == _handler->CurrentDay().Date()) return;
    _handler->ActiveNewDay();
    OnChangeDay();
}

int64_t FreeGemManager::GetTimeRemain() const { return SecondsToLocalMidnight(); }

}  // namespace lf
