/*
 * Keeps a row of hearts in step with the life manager and gives lives for coins or for a rewarded
 * video. SetUp draws the hearts and connects SetLife to three of the manager's signals, and
 * OnDisable disconnects them. Both ways of getting lives change the manager first and then call
 * OnLivesGiven, which closes the panel unless a subclass overrides it.
 */
#include "screens/fail/LifePanel.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/config/Global.h"
#include "meta/lives/LifeManager.h"
#include "meta/rewards/PurchaseHandler.h"
#include "services/ads/AdManager.h"
#include "services/analytics/TallyhubManager.h"
#include "shell/ui/states/ImageStateHandler.h"

namespace lf {

void LifePanel::SetUp() {
    if (refillPriceText) refillPriceText->SetText(std::to_string(Global::RefillPrice()));
    LifeManager& lives = LifeManager::Instance();
    // Drawn once directly, since the signals connected below tell only of later changes.
    SetLife(lives.CurrentLife());
    lives.onLifeAdded.Connect(this, &LifePanel::SetLife);
    lives.onLifeConsumed.Connect(this, &LifePanel::SetLife);
    lives.onLifeHealed.Connect(this, &LifePanel::SetLife);
    Show();
    TallyhubManager::Track("ad_offer_shown", {TallyhubManager::Param("ad_format", "video_rewarded"),
                                              TallyhubManager::Param("placement", Placement())});
}

void LifePanel::OnDisable() {
    Panel::OnDisable();
    // The pointer is tested, so a disable with no life manager left just skips the disconnects.
    if (LifeManager* lives = LifeManager::Current()) {
        lives->onLifeAdded.Disconnect(this, &LifePanel::SetLife);
        lives->onLifeConsumed.Disconnect(this, &LifePanel::SetLife);
        lives->onLifeHealed.Disconnect(this, &LifePanel::SetLife);
    }
}

// The argument is ignored and the count is read afresh, so one handler serves all three signals.
// With five hearts and three lives, indexes 0, 1 and 2 are filled and 3 and 4 are empty.
void LifePanel::SetLife(int32_t) {
    const int32_t current = LifeManager::Instance().CurrentLife();
    for (size_t i = 0; i < imageStateHandlers.size(); ++i)
        if (imageStateHandlers[i])
            imageStateHandlers[i]->SetState(static_cast<int32_t>(i) < current ? HeartThere : HeartGone);
}

void LifePanel::OnRefillButtonClicked() {
    if (IsClosing()) return;  // lives already given: a second tap must not pay again
    const int32_t price = Global::RefillPrice();
    // Either check can end the refill: IsValid before a purchase is tried, then Purchase itself.
    // Lives are given only after both pass.
    if (!PurchaseHandler::IsValid(ResourceType::CoinToken, price)) return;
    if (!PurchaseHandler::Purchase(ResourceType::CoinToken, BigInt(price), RefillSound(), RefillReason, RefillReason,
                                   RefillReason))
        return;
    LifeManager& lives = LifeManager::Instance();
    // The amount passed is the full maximum, not the number of lives missing.
    lives.RefillLife(lives.MaxLife());
    OnLivesGiven();
}

void LifePanel::OnAdButtonClicked() {
    if (_watching || IsClosing()) return;
    _watching = true;
    WatchAd().Forget();
}

Task<> LifePanel::WatchAd() {
    const Ref<LifePanel> self(this);
    bool shown = false;
    try {
        shown = co_await AdManager::Instance().ShowAd(PlacementType::RewardedAd, AdSource, AdSource, true, 0);
    } catch (const std::exception& error) {
        Log::Error("LifePanel: the video failed ({})", error.what());
    }
    _watching = false;
    if (!shown) co_return;
    // The video was watched: the life is the player's even when the pop-up went meanwhile.
    LifeManager::Instance().RefillLife(1);
    if (self && !IsClosing()) OnLivesGiven();
}

}  // namespace lf
