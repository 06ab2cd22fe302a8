/*
 * Checks once a second, and again on resume, whether the daily gift has reached a new day, and
 * lets the ad manager pay for a rewarded video with an AdFreeToken. Init binds the record, starts
 * the tick and installs two static functions in the ad manager's hooks; OnDestroy undoes the tick
 * and the hooks. The ticket functions keep no state and look the wallet up on each call.
 */
#include "meta/daily/DailyGiftRuntime.h"

#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/save/DailyRewardData.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SaveClock.h"
#include "foundation/save/SavePackage.h"
#include "meta/daily/DailyRewardManager.h"
#include "services/ads/AdManager.h"

namespace lf {
namespace {

constexpr const char* TicketSource = "rewarded_ad_ticket";

// Null without a player data manager, or when its save is absent or not a SavePackage. HasTicket
// counts that as holding no ticket.
ResourceData* Wallet() {
    if (!PlayerDataManager::HasInstance()) return nullptr;
    auto* package = dynamic_cast<SavePackage*>(PlayerDataManager::Instance().saveData.get());
    return package ? package->resourceData.get() : nullptr;
}

bool FeatureOn() { return DailyRewardManager::HasInstance() && DailyRewardManager::Instance().Enabled(); }

}  // namespace

void DailyGiftRuntime::OnStart() { Owner().KeepAcrossLoads(); }

void DailyGiftRuntime::Init(DailyRewardData* data) {
    _data = data;
    if (FeatureOn()) RefreshDay();
    // Cancelled first, so that a second Init leaves one tick running and not two.
    _dayTick.Cancel();
    _dayTick.Repeat(1s, 1s, Clock::Scaled, [this] { RefreshDay(); });
    AdManager::HasRewardedTicket() = &DailyGiftRuntime::HasTicket;
    AdManager::ConsumeRewardedTicket() = &DailyGiftRuntime::ConsumeTicket;
    _hooksInstalled = true;
}

bool DailyGiftRuntime::HasTicket() {
    const ResourceData* wallet = Wallet();
    return wallet && wallet->Get(ResourceType::AdFreeToken) > 0;
}

bool DailyGiftRuntime::ConsumeTicket() {
    if (!HasTicket()) return false;
    // Wallet() is not null here, because HasTicket has just read a positive count from it. The
    // spend is an add of -1, while the event reports a positive 1.
    Wallet()->Add(ResourceType::AdFreeToken, BigInt(-1), TicketSource);
    EventManager::Raise(ResourceSpendEvent{.resourceType = ResourceType::AdFreeToken,
                                           .level = Global::CurrentMainLevel(),
                                           .value = BigInt(1),
                                           .spendOnItem = TicketSource,
                                           .placementDetail = TicketSource,
                                           .reason = "skip_rewarded_ad"});
    return true;
}

void DailyGiftRuntime::RefreshDay() {
    if (!_data || _background || !FeatureOn()) return;
    // Through the manager, so that the screens hear of the new day.
    if (DailyRewardManager::Instance().Record() == _data)
        DailyRewardManager::Instance().InitNewDay();
    else
        _data->RefreshDay(SaveClock::LocalNow());
}

void DailyGiftRuntime::OnApplicationPause(bool paused) {
    // Set before the refresh, since RefreshDay returns at once while the flag is up.
    _background = paused;
    if (!paused && FeatureOn()) RefreshDay();
}

void DailyGiftRuntime::OnDestroy() {
    _dayTick.Cancel();
    if (!_hooksInstalled) return;
    // Only our own hooks go; another owner may have installed its since.
    auto& has = AdManager::HasRewardedTicket();
    // target yields a pointer only when the hook holds a plain function of this type, so a lambda
    // installed by another owner gives null and stays.
    if (auto* target = has.target<bool (*)()>(); target && *target == &DailyGiftRuntime::HasTicket) has = nullptr;
    auto& consume = AdManager::ConsumeRewardedTicket();
    if (auto* target = consume.target<bool (*)()>(); target && *target == &DailyGiftRuntime::ConsumeTicket)
        consume = nullptr;
}

}  // namespace lf
