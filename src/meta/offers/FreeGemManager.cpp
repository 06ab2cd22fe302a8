/*
 * Counts the free-gem videos on the bound record and checks for a new local day, at Init and then
 * every second. OnChangeDay is raised only when a new day has started.
 */
#include "meta/offers/FreeGemManager.h"

#include "engine/scene/SceneObject.h"
#include "meta/offers/OfferDay.h"

namespace lf {

void FreeGemManager::OnStart() { Owner().KeepAcrossLoads(); }

void FreeGemManager::Init(IFreeGemShop* handler, int32_t maxReward) {
    _handler = handler;
    _maxReward = maxReward;
    // Stops the tick of an earlier Init before a new one is started.
    _dayCheck.Cancel();
    ActiveNewDay();
    _dayCheck.Repeat(1s, 1s, Clock::Scaled, [this] { ActiveNewDay(); });
}

void FreeGemManager::OnWatchedAd() {
    if (!_handler) return;
    CountWatchedVideo(*_handler);
    ActiveNewDay();
}

void FreeGemManager::ActiveNewDay() {
    if (_handler && StartNewOfferDay(*_handler)) OnChangeDay();
}

int64_t FreeGemManager::GetTimeRemain() const { return SecondsToLocalMidnight(); }

}  // namespace lf
