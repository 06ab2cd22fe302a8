/*
 * Shows the coins of the ended run and offers a replay, a rewarded video or the way back to the
 * menu. The three button handlers all pass through Take, which sets _busy and disables the
 * buttons, so the first tap wins. The video path awaits the ad, credits the amount that SetUp
 * stored and then joins the same Replay as the plain button. A video that was not shown releases
 * the lock, so the player can choose again.
 */
#include "screens/fail/EndlessFailPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/save/SavePackage.h"
#include "level/obstacles/CoinFormat.h"
#include "meta/rewards/RewardHandler.h"
#include "run/flow/MainController.h"
#include "run/match/GameController.h"
#include "services/ads/AdManager.h"
#include "shell/audio/SoundManager.h"

namespace lf {

void EndlessFailPanel::SetUp() {
    _busy = false;
    // Read once and kept, so the sum on the label and the sum that WatchAd credits later are the
    // same. Without a running game it is zero.
    _amountCoin = GameController::HasInstance() ? GameController::Instance().AmountCoin() : BigInt(0);
    if (coinText) coinText->SetText("<sprite=0> " + Coin::FormatValue(_amountCoin));
    SetButtons(true);
    Show();
    if (failSound && SoundManager::HasInstance()) SoundManager::Instance().PlayOneShot(failSound, 1.0f);
}

void EndlessFailPanel::SetButtons(bool interactable) {
    for (const Ref<Button>& button : {nextButton, rewardButton})
        if (button) button->SetInteractable(interactable);
}

bool EndlessFailPanel::Take() {
    // SetButtons reaches only nextButton and rewardButton, so this flag is what turns away a tap
    // that arrives by another handler.
    if (_busy) return false;
    _busy = true;
    SetButtons(false);
    return true;
}

void EndlessFailPanel::OnWatchAdButtonClicked() {
    if (Take()) WatchAd().Forget();
}

Task<> EndlessFailPanel::WatchAd() {
    bool shown = false;
    try {
        if (AdManager::HasInstance())
            shown = co_await AdManager::Instance().ShowAd(PlacementType::RewardedAd, "", "endless_bonus_coin_ads",
                                                          false, 0);
    } catch (const std::exception& error) {
        Log::Error("EndlessFailPanel: the video failed ({})", error.what());
    }
    // A missing ad manager, a video that was not shown and a thrown error all end here, because
    // shown stays false in each case.
    if (!shown) {
        _busy = false;
        SetButtons(true);
        co_return;
    }
    SavePackage::Default().resourceData->Add(ResourceType::EndlessCoinToken, _amountCoin, "in_game");
    RewardHandler::RaiseEarn(ResourceType::EndlessCoinToken, _amountCoin, false, "ad_bonus_coin", "rewarded_ad",
                             "endless_fail_bonus_coin");
    Replay();
}

void EndlessFailPanel::OnReplayButtonClicked() {
    if (Take()) Replay();
}

void EndlessFailPanel::Replay() {
    Close();
    if (MainController::HasInstance()) MainController::Instance().ReplayGame();
}

void EndlessFailPanel::OnNormalModeClicked() {
    if (!Take()) return;
    Close();
    if (MainController::HasInstance()) MainController::Instance().LoadMenuScene({}).Forget();
}

}  // namespace lf
