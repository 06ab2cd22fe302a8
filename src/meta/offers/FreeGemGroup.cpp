/*
 * Shows the free-gem offer and runs its rewarded video. A click starts WatchAd, which waits for
 * the video, grants the gems through ClaimReward, has FreeGemManager count the video and then
 * redraws the view. The view is also redrawn when the component is enabled and when the manager
 * reports a new day. The cap and the gems per video are read from Global each time, so a changed
 * setting shows at the next redraw.
 */
#include "meta/offers/FreeGemGroup.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/config/Global.h"
#include "meta/offers/FreeGemManager.h"
#include "meta/rewards/RewardHandler.h"
#include "screens/PanelKeys.h"
#include "screens/ScreenHelpers.h"
#include "screens/rewards/RewardPanel.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AttemptTracker.h"
#include "services/analytics/TallyhubManager.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {
namespace {

// Takes the list by value, because the coroutine can outlive the call that started it. A failure
// is only logged: the gems are granted before the pop-up is opened.
Task<> OpenClaimPopUp(std::vector<RewardEntity> rewards) {
    try {
        Ref<RewardPanel> panel = co_await PanelManager::CreateAsync<RewardPanel>(PanelKeys::ClaimReward);
        if (panel) panel->SetUp(std::move(rewards), false);
    } catch (const std::exception& error) {
        Log::Error("FreeGemGroup: the claim pop-up did not open: {}", error.what());
    }
}

}  // namespace

void FreeGemGroup::OnEnable() {
    FreeGemManager& gems = FreeGemManager::Instance();
    gems.OnChangeDay.Connect(this, &FreeGemGroup::SetView);
    SetView();
    TallyhubManager::Track("ad_offer_shown", {TallyhubManager::Param("ad_format", "video_rewarded"),
                                              TallyhubManager::Param("placement", "coin_bonus_shop")});
}

void FreeGemGroup::OnDisable() {
    // Goes through Current and its null test, as the manager may already be gone when this
    // component is disabled.
    if (FreeGemManager* gems = FreeGemManager::Current()) gems->OnChangeDay.Disconnect(this, &FreeGemGroup::SetView);
}

void FreeGemGroup::SetView() {
    const int32_t perDay = Global::FreeGemPerDay();
    if (perDay < 0) {
        SetShown(freeTextInf, true);
        SetShown(freeText, false);
        if (amountWatchedText) amountWatchedText->Owner().SetActive(false);
    } else if (perDay == 0) {
        Owner().SetActive(false);
        return;
    } else {
        const int32_t watched = FreeGemManager::Instance().CurrentIndex();
        SetShown(freeText, true);
        SetShown(freeTextInf, false);
        if (amountWatchedText) amountWatchedText->Owner().SetActive(true);
        SetLabel(amountWatchedText, std::to_string(watched) + "/" + std::to_string(perDay));
        // With a cap of 5, "3/5" shows the claim button and "5/5" shows the countdown in its
        // place.
        SetShown(buttonClaim, watched < perDay);
        SetShown(timeView, watched >= perDay);
    }
    SetLabel(rewardText, "x" + std::to_string(Global::FreeGemPerAd()));
}

void FreeGemGroup::OnWatchAdButtonClicked() {
    // Lets one video run at a time; WatchAd holds the flag until its video has ended.
    if (_busy) return;
    WatchAd().Forget();
}

Task<> FreeGemGroup::WatchAd() {
    // Taken before the wait, in which this component may go away. If it is null afterwards, the
    // coroutine ends before the flag, the view and the button are touched.
    const Ref<FreeGemGroup> self(this);
    _busy = true;
    if (watchAdsButton) watchAdsButton->SetInteractable(false);
    bool watched = false;
    try {
        // An exception leaves watched false, so nothing is granted, but the code below still runs
        // and makes the button usable again.
        watched = co_await AdManager::Instance().ShowAd(PlacementType::RewardedAd, "", AdSource, false, 0);
    } catch (const std::exception& error) {
        Log::Error("FreeGemGroup: the video failed: {}", error.what());
    }
    if (watched) {
        FreeGemManager& gems = FreeGemManager::Instance();
        // The index is read before OnWatchedAd counts this video, so with 2 videos already watched
        // the placement ends in 2.
        ClaimReward(gems.CurrentIndex());
        gems.OnWatchedAd();
    }
    if (!self) co_return;
    _busy = false;
    SetView();
    if (watchAdsButton) watchAdsButton->SetInteractable(true);
}

void FreeGemGroup::ClaimReward(int32_t watchedBefore) {
    std::optional<std::vector<RewardEntity>> rewards =
        RewardHandler::GetRewards("DiamondToken," + std::to_string(Global::FreeGemPerAd()));
    // An amount that yields no reward ends here, with nothing granted, recorded or shown.
    if (!rewards || rewards->empty()) return;
    RewardHandler::GrantRewards("gen_bonus_ad", "rewarded_ad", PlacementPrefix + std::to_string(watchedBefore),
                                *rewards);
    AttemptTracker::RecordRewardAdsProgress(Global::CurrentMainLevel(), "diamond", BigInt(0),
                                            BigInt(rewards->front().value));
    // Comes last because it moves the list away, which the grant and the progress record above
    // still read. It is not awaited, so the caller goes on without waiting for the pop-up.
    OpenClaimPopUp(std::move(*rewards)).Forget();
}

}  // namespace lf
