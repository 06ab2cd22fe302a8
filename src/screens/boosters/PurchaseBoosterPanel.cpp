/*
 * Sells a booster two ways that end in the same grant: a shown video gives the small amount, a
 * coin payment the larger one. The grant runs as a detached task, so the panel closes without
 * waiting for the reward's flight to its counter.
 */
#include "screens/boosters/PurchaseBoosterPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/save/EnumNames.h"
#include "foundation/save/SavePackage.h"
#include "meta/rewards/PurchaseHandler.h"
#include "meta/rewards/RewardHandler.h"
#include "run/match/GameController.h"
#include "screens/rewards/ResourceCollectorPanel.h"
#include "services/ads/AdManager.h"

namespace lf {

void PurchaseBoosterPanel::OnAdsButtonClicked() { WatchAd().Forget(); }

Task<> PurchaseBoosterPanel::WatchAd() {
    bool shown = false;
    try {
        if (AdManager::HasInstance())
            shown =
                co_await AdManager::Instance().ShowAd(PlacementType::RewardedAd, "buy_booster", "buy_booster", true, 0);
    } catch (const std::exception& error) {
        Log::Error("PurchaseBoosterPanel: the video failed ({})", error.what());
    }
    // A missing AdManager, an exception and a video that was not shown all leave the flag false;
    // the panel then stays open with nothing granted.
    if (!shown) co_return;
    GrantReward(AMOUNT_REWARD, "buy_booster_reward", "rewarded_ad").Forget();
    Close();
}

void PurchaseBoosterPanel::OnPurchaseButtonClicked() {
    // A refused check leaves the panel open, with no coins taken and no booster granted.
    if (!PurchaseHandler::IsValid(ResourceType::CoinToken, _price)) return;
    PurchaseHandler::Purchase(ResourceType::CoinToken, BigInt(_price), true, "buy_booster", "buy_booster_in_game",
                              "exchange");
    GrantReward(AMOUNT_COIN, "buy_booster_coin", "free_to_play").Forget();
    Close();
}

Task<> PurchaseBoosterPanel::GrantReward(int amount, std::string source, std::string group) {
    SavePackage::Default().resourceUnclaimData->Add(_resourceType, amount);
    co_await ResourceCollectorPanel::FlyToCounter(_resourceType, BigInt(amount), amount, {});
    RewardHandler::GrantReward(
        source, group, _resourceType, amount, true,
        "purchase_booster_" + std::string(EnumName(_resourceType).value_or("None")) + "_" + std::to_string(amount));
    // One entry per grant, not per booster: three bought for coins add their type once.
    if (GameController::HasInstance()) GameController::Instance().buyBoosterCount.push_back(_resourceType);
}

}  // namespace lf
