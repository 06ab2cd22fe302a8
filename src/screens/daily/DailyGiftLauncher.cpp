/*
 * Decides when the daily gift's button shows, when its dot lights and when the gift opens by
 * itself. Enabling applies the unlock check and starts a one-second tick for the dot. The
 * automatic opening keeps its history in the preferences store, then reports the first showing and
 * waits for the panel to close.
 */
#include "screens/daily/DailyGiftLauncher.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "foundation/config/Global.h"
#include "meta/daily/DailyRewardManager.h"
#include "screens/PanelKeys.h"
#include "screens/ScreenHelpers.h"
#include "screens/daily/DailyRewardPanel.h"
#include "services/analytics/PlayerDataTracker.h"
#include "services/analytics/TallyhubManager.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {

DailyGiftLauncher::DailyGiftLauncher() {
    eventEnable = ConfigValue("dailyreward_enable", "false");
    levelUnlock = ConfigValue("dailyreward_unlocklevel", "2");
    dayUnlock = ConfigValue("dailyreward_dayunlock", "1");
    playCountUnlock = ConfigValue("dailyreward_playcount", "3");
}

bool DailyGiftLauncher::FeatureOn() {
    return DailyRewardManager::HasInstance() && DailyRewardManager::Instance().Enabled();
}

void DailyGiftLauncher::OnEnable() {
    SetData();
    // SetData may just have deactivated this object; the tick must not start then.
    if (!IsActiveAndEnabled()) return;
    RefreshNotice();
    _noticeTick.Repeat(1s, 1s, Clock::Scaled, [this] { RefreshNotice(); });
}

// Any one unlock is enough, unlike the other feature buttons, which need them all.
bool DailyGiftLauncher::IsValidBaseCondition() {
    if (!eventEnable.GetBool()) return false;
    // With a level unlock of 2, a day unlock of 1 and a play count of 3, a player at level 1 on
    // day 0 still gets the button after three replays.
    return Global::CurrentMainLevel() >= levelUnlock.GetInt() || CurrentDay() >= dayUnlock.GetInt() ||
           IsValidCondition();
}

void DailyGiftLauncher::SetData() { Owner().SetActive(IsValidBaseCondition()); }

bool DailyGiftLauncher::IsValidCondition() { return PlayerDataTracker::ReplayCountTotal() >= playCountUnlock.GetInt(); }

void DailyGiftLauncher::RefreshNotice() {
    SetShown(notification, DailyRewardManager::HasInstance() && DailyRewardManager::Instance().CanClaim());
}

void DailyGiftLauncher::OnClicked() {
    if (!FeatureOn()) return;
    OpenDailyRewardPanel(false).Forget();
}

Task<> DailyGiftLauncher::ShowPanelStartGame() {
    if (!FeatureOn() || !IsValidBaseCondition()) co_return;
    // The launcher may be destroyed while the panel opens, so it is checked through this reference
    // before its member is called.
    const Ref<DailyGiftLauncher> self(this);
    const int32_t replays = PlayerDataTracker::ReplayCountTotal();
    KeyValueStore& store = Prefs::Store();
    // Without the key this is the first opening, which skips both the claim check and the replay
    // interval.
    if (store.HasKey(DAILY_GIFT_FIRST_TIME)) {
        if (!DailyRewardManager::Instance().CanClaim()) co_return;
        // After an automatic opening at 12 replays, a count of 21 is still too early and 22 is
        // enough.
        if (store.HasKey(LastAutoShowReplayKey) &&
            replays - store.GetInt(LastAutoShowReplayKey) < AutoShowReplayInterval)
            co_return;
    }
    Ref<DailyRewardPanel> panel = co_await OpenDailyRewardPanel(true);
    // Written after the opening, so one that throws leaves no trace and the next attempt counts as
    // before. The replay count is the one read before the wait.
    store.SetInt(DAILY_GIFT_FIRST_TIME, 1);
    store.SetInt(LastAutoShowReplayKey, replays);
    store.Flush();
    if (self) TrackFirstShow("home_popup");
    if (panel) co_await panel->WaitForClose();
}

void DailyGiftLauncher::TrackFirstShow(const std::string& placement) {
    KeyValueStore& store = Prefs::Store();
    // Stricter than the button's own check: the replay unlock must be reached here even if level
    // or day already shows the button.
    if (store.HasKey(FirstShowTrackedKey) || !FeatureOn() || !IsValidCondition() || !IsValidBaseCondition()) return;
    // Thresholds of level 1, day 0 and no replays hold nobody back, so there is no unlock to
    // report.
    const bool gated = !(levelUnlock.GetInt() <= 1 && dayUnlock.GetInt() <= 0 && playCountUnlock.GetInt() <= 0);
    if (!gated || !TallyhubManager::HasInstance() || !TallyhubManager::Instance().IsReady()) return;
    std::vector<TallyhubManager::TallyhubParam> values = DailyRewardPanel::FeatureValues();
    values.push_back(TallyhubManager::Param("placement", Json(placement)));
    TallyhubManager::Track("feature_first_show", values);
    // Stored after tracking, so an attempt that left early because the tracker was not ready can
    // be repeated later.
    store.SetInt(FirstShowTrackedKey, 1);
    store.Flush();
}

}  // namespace lf
