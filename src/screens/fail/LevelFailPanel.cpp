/*
 * Offers a replay after a lost level and, while bonus videos are left, a video that first pays the
 * run's coins again. SetUp fixes the coin amount, the level and whether the reward is offered, and
 * the later steps use those stored values. Both tap handlers are gated by _buttonsActive: a tap
 * clears it, and a video that was not shown sets it again. The video path runs through WatchAd,
 * ClaimReward and ClaimBonusReward and ends in the same Replay as the plain button.
 */
#include "screens/fail/LevelFailPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/config/Global.h"
#include "foundation/save/SavePackage.h"
#include "level/obstacles/CoinFormat.h"
#include "meta/offers/BonusCoinManager.h"
#include "meta/rewards/RewardHandler.h"
#include "run/match/GameController.h"
#include "screens/actions/ActionTrigger.h"
#include "screens/rewards/ResourceCollectorPanel.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AttemptTracker.h"
#include "shell/audio/SoundManager.h"

namespace lf {

// A missing manager reads as full, which hides the bonus option and keeps OnWatchAdButtonClicked
// from starting a video.
bool LevelFailPanel::BonusCoinFull() {
    return !BonusCoinManager::HasInstance() || BonusCoinManager::Instance().IsFull();
}

void LevelFailPanel::SetUp() {
    _canWatchReward = !BonusCoinFull();
    if (normalOption) normalOption->SetActive(!_canWatchReward);
    if (bonusOption) bonusOption->SetActive(_canWatchReward);
    _amountCoin = GameController::HasInstance() ? GameController::Instance().AmountCoin() : BigInt(0);
    // Kept so that the record made in ClaimReward names the level as it was at SetUp, whatever the
    // current level is by then.
    _rewardLevel = Global::CurrentMainLevel();
    const std::string coins = COIN_PRE + Coin::FormatValue(_amountCoin);
    if (coinText) coinText->SetText(coins);
    if (coinText2) coinText2->SetText(coins);
    Show();
    SetButton(true);
    if (SoundManager::HasInstance()) SoundManager::Instance().PlayOneShot(failSound, 1.0f);
}

void LevelFailPanel::SetButton(bool active) {
    // The handlers test this flag themselves, so the gate holds even where a button reference is
    // empty.
    _buttonsActive = active;
    for (const Ref<Button>& button : {rewardButton, nextButton, nextButton2})
        if (button) button->SetInteractable(active);
}

void LevelFailPanel::OnWatchAdButtonClicked() {
    // The quota is asked again because it may have been used up since SetUp stored
    // _canWatchReward.
    if (!_buttonsActive || !_canWatchReward || BonusCoinFull()) return;
    SetButton(false);
    WatchAd().Forget();
}

Task<> LevelFailPanel::WatchAd() {
    bool shown = false;
    try {
        if (AdManager::HasInstance())
            shown = co_await AdManager::Instance().ShowAd(PlacementType::RewardedAd, "", AdSource, false, 0);
    } catch (const std::exception& error) {
        Log::Error("LevelFailPanel: the video failed ({})", error.what());
        shown = false;
    }
    if (!shown) {
        SetButton(true);
        co_return;
    }
    // Reached only after a shown video, so a failed one is not reported to the bonus-coin record.
    BonusCoinManager::Instance().OnWatchedAd();
    ClaimReward().Forget();
}

Task<> LevelFailPanel::ClaimReward() {
    // Awaited so that Replay, which closes the panel, begins only after the coin flight has ended.
    co_await ClaimBonusReward(rewardButton ? Ref<RectTransform>(rewardButton->RectTf()) : Ref<RectTransform>());
    AttemptTracker::RecordRewardAdsProgress(_rewardLevel, "x2_coin", _amountCoin, BigInt(0));
    Replay();
}

Task<> LevelFailPanel::ClaimBonusReward(Ref<RectTransform> from) {
    RewardHandler::RaiseEarn(ResourceType::CoinToken, _amountCoin, true, "ad_bonus_coin", "rewarded_ad",
                             "reward_bonus_coin");
    // Credited at once, not after the flight, so that a kill meanwhile cannot lose the coins.
    SavePackage::Default().resourceData->Add(ResourceType::CoinToken, _amountCoin, "in_game");
    co_await ResourceCollectorPanel::FlyToCounter(ResourceType::CoinToken, _amountCoin, 10, std::move(from));
}

void LevelFailPanel::OnReplayButtonClicked() {
    if (!_buttonsActive) return;
    SetButton(false);
    Replay();
}

void LevelFailPanel::Replay() {
    // Comes before the replay action, so that tracking of the lost run is completed before a new
    // run is asked for.
    if (GameController::HasInstance()) GameController::Instance().CompleteFailTracking();
    using Key = ActionEvent::ParameterKey;
    // The parameters are the same whether the player came by the plain button or by the video.
    ActionTrigger::Action(ActionType::Replay, {{Key::SEND_EVENT, true},
                                               {Key::SHOW_AD, true},
                                               {Key::LOSE_STATE, true},
                                               {Key::SOURCE, std::string(ReplaySource)}});
    Close();
}

}  // namespace lf
