/*
 * Shows the gift's cycle and check-in track and claims from both. OpenDailyRewardPanel creates the
 * panel and calls SetUp, which starts the gift, brings its record to the current day and draws it.
 * Update repeats the day check every second and redraws when something changed. A claim marks the
 * record before it grants, then redraws and opens a pop-up. The claim state lives in the manager's
 * record; the panel keeps just what it last drew and its analytics values.
 */
#include "screens/daily/DailyRewardPanel.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/save/DailyRewardData.h"
#include "meta/daily/DailyGiftRewards.h"
#include "meta/daily/DailyRewardConfig.h"
#include "meta/daily/DailyRewardManager.h"
#include "meta/rewards/RewardHandler.h"
#include "screens/PanelKeys.h"
#include "screens/daily/DailyCheckinItem.h"
#include "screens/daily/DailyRewardItem.h"
#include "screens/rewards/ClaimDailyRewardPanel.h"
#include "services/analytics/PlayerDataTracker.h"
#include "shell/ui/panels/PanelManager.h"
#include "shell/ui/states/ObjectStateHandler.h"

namespace lf {
namespace {

constexpr const char* kSource = "daily_reward";
constexpr const char* kGroup = "free_to_play";
constexpr double kRefreshSeconds = 1;
constexpr int32_t kLastMilestone = DailyRewardData::Milestones.back();

// Null without a manager, so one null test by the caller covers both the manager and the record.
DailyRewardData* Record() {
    return DailyRewardManager::HasInstance() ? DailyRewardManager::Instance().Record() : nullptr;
}

bool FeatureOn() { return DailyRewardManager::HasInstance() && DailyRewardManager::Instance().Enabled(); }

void RefreshRecordDay() {
    if (DailyRewardData* record = Record()) record->OnDayChange();
}

// The packs are taken by value so that the coroutine owns them across the wait. Nobody awaits the
// task, so errors end here in the log.
Task<> ShowClaimed(std::vector<DailyRewardPack> packs) {
    try {
        Ref<ClaimDailyRewardPanel> popUp =
            co_await PanelManager::CreateAsync<ClaimDailyRewardPanel>(PanelKeys::ClaimDailyReward);
        if (popUp) popUp->SetUp(std::move(packs));
    } catch (const std::exception& error) {
        Log::Error("DailyRewardPanel: the claim pop-up could not open: {}", error.what());
    }
}

}  // namespace

void ShowClaimedDailyPacks(std::vector<DailyRewardPack> packs) { ShowClaimed(std::move(packs)).Forget(); }

// Builds a new list at each call, so the open and close events can append their own values to it.
std::vector<TallyhubManager::TallyhubParam> DailyRewardPanel::FeatureValues() {
    return {TallyhubManager::Param("feature_name", "daily_reward"),
            TallyhubManager::Param("feature_category", "engagement_system"),
            TallyhubManager::Param("feature_schedule_type", "permanent"),
            TallyhubManager::Param("feature_start_date", -1), TallyhubManager::Param("feature_end_date", -1)};
}

Task<Ref<DailyRewardPanel>> OpenDailyRewardPanel(bool autoShow) {
    Ref<DailyRewardPanel> panel;
    try {
        panel = co_await PanelManager::CreateAsync<DailyRewardPanel>(PanelKeys::DailyReward);
    } catch (const std::exception& error) {
        Log::Error("the daily reward could not open: {}", error.what());
        co_return Ref<DailyRewardPanel>();
    }
    if (panel) panel->SetUp(autoShow);
    co_return panel;
}

void DailyRewardPanel::SetUp(bool autoShow) {
    // This also proves that the manager exists, which the StartEvent call below relies on.
    if (!FeatureOn()) return;
    ucs = CompletionSource<>();
    dailyRewardData = DailyGiftRewards::Config();
    DailyRewardManager::Instance().StartEvent();
    // The record must be on the current day before Refresh reads its index and claimed flag.
    RefreshRecordDay();
    Show();
    Refresh();
    _nextRefresh = Time::UnscaledTime() + kRefreshSeconds;
    // The opening is counted once for each panel object, even if SetUp runs again.
    if (!_openedOnce) MarkOpen(autoShow);
}

void DailyRewardPanel::MarkOpen(bool autoShow) {
    _openedOnce = true;
    _featureOpen = true;
    // Close measures the time the panel stayed open from this moment.
    _featureOpenedAt = Time::Realtime();
    _placement = autoShow ? "home_popup" : "home_icon";
    _openType = autoShow ? "popup" : "click";
    // With 4 stored, this opening is number 5. The new number is stored and flushed before the
    // event is sent, and kept for the close event, so that both carry the same one.
    _openIndex = PlayerDataTracker::DailyRewardOpenIndex() + 1;
    PlayerDataTracker::SetDailyRewardOpenIndex(_openIndex);
    Prefs::Store().Flush();
    std::vector<TallyhubManager::TallyhubParam> values = FeatureValues();
    values.push_back(TallyhubManager::Param("placement", _placement));
    values.push_back(TallyhubManager::Param("open_index", _openIndex));
    values.push_back(TallyhubManager::Param("open_type", _openType));
    TallyhubManager::Track("feature_open", values);
}

void DailyRewardPanel::Refresh() {
    const DailyRewardData* record = Record();
    if (!record) return;
    // Update compares the record with these two values to decide whether a redraw is due.
    _shownDay = record->CurrentIndex();
    _shownClaim = record->Claimed();
    const int32_t today = record->RewardDay();
    // Neither more cells than the panel was given nor more than the cycle has are drawn.
    const int32_t cells = std::min<int32_t>(static_cast<int32_t>(dailyRewardItems.size()), CycleCells);
    for (int32_t day = 1; day <= cells; ++day) {
        DailyRewardItem* item = dailyRewardItems[static_cast<size_t>(day - 1)].Get();
        if (!item) continue;
        // The numbers are DailyRewardItem's Done, Today and ToCome. With today at 3 and unclaimed,
        // days 1 and 2 get 0, day 3 gets 1 and days 4 to 7 get 2; once claimed, day 3 gets 0 too.
        const int state = day < today ? 0 : day == today ? (record->Claimed() ? 0 : 1) : 2;
        // Days count from 1 and packs from 0. A missing pack is drawn as an empty one, so the cell
        // still shows its day.
        const DailyRewardPack* pack = dailyRewardData ? dailyRewardData->GetRewardPack(day - 1) : nullptr;
        item->SetData(pack ? *pack : DailyRewardPack{}, state, day);
    }
    RefreshButton();
    if (dayText) dayText->SetText(std::to_string(record->CurrentIndex()));
    // Half the days of the last milestone fill half the bar; days beyond it leave the bar full.
    if (checkInFill)
        checkInFill->fillAmount =
            std::clamp(static_cast<float>(record->CurrentIndex()) / static_cast<float>(kLastMilestone), 0.0f, 1.0f);
    const int32_t items = std::min<int32_t>(static_cast<int32_t>(checkInItems.size()), CheckinItems);
    for (int32_t i = 0; i < items; ++i) {
        DailyCheckinItem* item = checkInItems[static_cast<size_t>(i)].Get();
        if (!item) continue;
        const int32_t days = DailyRewardData::Milestones[static_cast<size_t>(i)];
        const DailyRewardCheckin* row = dailyRewardData ? dailyRewardData->GetDailyRewardCheckin(days) : nullptr;
        // The callback can outlive this call, so it holds a reference and tests it before touching
        // the panel.
        const Ref<DailyRewardPanel> self(this);
        item->SetData(i, row ? *row : DailyRewardCheckin{days, {}}, record->GetClaimCheckin(i) == 1 ? 1 : 0,
                      [self, item = Ref<DailyCheckinItem>(*item)] {
                          if (!self) return;
                          // The item that called is left alone while the others get DeactiveDes;
                          // then the button is worked out again.
                          for (const Ref<DailyCheckinItem>& other : self->checkInItems)
                              if (other && other != item) other->DeactiveDes();
                          self->RefreshButton();
                      });
    }
}

void DailyRewardPanel::RefreshButton() {
    const DailyRewardData* record = Record();
    if (!buttonGroup || !record) return;
    // A record comes only from an existing manager, so Instance() needs no test of its own. One
    // open milestone keeps the button open even after today's pack is taken.
    const bool open = !record->Claimed() || DailyRewardManager::Instance().CanClaimCheckin();
    buttonGroup->SetState(open ? 0 : 2);
}

void DailyRewardPanel::Update() {
    // While the feature is off the time is not moved on, so the test runs again next frame.
    if (Time::UnscaledTime() < _nextRefresh || !FeatureOn()) return;
    _nextRefresh = Time::UnscaledTime() + kRefreshSeconds;
    RefreshRecordDay();
    const DailyRewardData* record = Record();
    // The claimed flag is compared as well as the day, so a claim made outside this panel also
    // shows.
    if (record && (record->CurrentIndex() != _shownDay || record->Claimed() != _shownClaim)) Refresh();
}

void DailyRewardPanel::OnClaimRewardButtonClicked() {
    if (!FeatureOn()) return;
    DailyRewardData* record = Record();
    if (!record) return;
    // Done before the claimed flag is read, so a tap just after the day has changed is judged by
    // the new day.
    RefreshRecordDay();
    std::vector<DailyRewardPack> claimed;
    if (!record->Claimed()) {
        const int32_t day = record->RewardDay();
        // Worked out before the day is marked, so a faulty pack leaves the day unclaimed.
        const std::vector<RewardEntity> rewards = DailyGiftRewards::Day(dailyRewardData, day);
        // A day whose pack is faulty holds back the milestones too; each can still be claimed on its own.
        if (rewards.empty()) return;
        // Marked before granting, so the day already counts as claimed by the time the rewards go
        // out.
        record->ClaimReward();
        RewardHandler::GrantRewards(kSource, kGroup, "daily_reward_day_" + std::to_string(day), rewards);
        // The pop-up shows packs while the grant uses reward entities, so the two are gathered
        // separately.
        if (const DailyRewardPack* pack = dailyRewardData ? dailyRewardData->GetRewardPack(day - 1) : nullptr)
            claimed.push_back(*pack);
    }
    for (int32_t i = 0; i < CheckinItems; ++i) {
        if (!record->CanClaimMilestone(i)) continue;
        const std::vector<RewardEntity> rewards = DailyGiftRewards::Bonus(dailyRewardData, i);
        // A milestone without rewards is skipped and stays unmarked, and the later ones still get
        // their turn.
        if (rewards.empty()) continue;
        const int32_t days = DailyRewardData::Milestones[static_cast<size_t>(i)];
        record->SetClaimCheckin(i);
        RewardHandler::GrantRewards(kSource, kGroup, "daily_reward_milestone_" + std::to_string(days), rewards);
        if (const DailyRewardCheckin* row = dailyRewardData->GetDailyRewardCheckin(days))
            claimed.insert(claimed.end(), row->rewards.begin(), row->rewards.end());
    }
    Refresh();
    // When nothing was granted the panel is only redrawn and no pop-up opens.
    if (!claimed.empty()) ShowClaimedDailyPacks(std::move(claimed));
}

void DailyRewardPanel::Close() {
    if (_featureOpen) {
        // Cleared first, so a second Close sends no second event.
        _featureOpen = false;
        // Seconds become whole milliseconds, 12.5 giving 12500, and a negative span counts as 0.
        const int64_t duration =
            std::max<int64_t>(0, static_cast<int64_t>((Time::Realtime() - _featureOpenedAt) * 1000.0));
        std::vector<TallyhubManager::TallyhubParam> values = FeatureValues();
        values.push_back(TallyhubManager::Param("placement", _placement));
        values.push_back(TallyhubManager::Param("open_index", _openIndex));
        values.push_back(TallyhubManager::Param("duration_feature", duration));
        TallyhubManager::Track("feature_close", values);
    }
    Panel::Close();
}

}  // namespace lf
