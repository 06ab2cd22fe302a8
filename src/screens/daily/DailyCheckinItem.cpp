/*
 * Drives one milestone cell from the daily reward record. SetData fills it, and a refresh twice a
 * second keeps its state and claim button in line with the record afterwards. A claim checks the
 * record again, marks the milestone, grants its rewards, updates the cell, tells the owner and
 * then presents the packs. The other button toggles a box that lists the same packs.
 */
#include "screens/daily/DailyCheckinItem.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "foundation/save/DailyRewardData.h"
#include "meta/daily/DailyGiftRewards.h"
#include "meta/daily/DailyRewardManager.h"
#include "meta/rewards/RewardHandler.h"
#include "screens/ScreenHelpers.h"
#include "screens/daily/DailyRewardPanel.h"
#include "screens/rewards/RewardItem.h"
#include "shell/ui/states/StateHandler.h"

namespace lf {
namespace {

constexpr double kStateSeconds = 0.5;

DailyRewardData* Record() {
    return DailyRewardManager::HasInstance() ? DailyRewardManager::Instance().Record() : nullptr;
}

}  // namespace

void DailyCheckinItem::SetData(int32_t index, const DailyRewardCheckin& config, int state,
                               std::function<void()> onNext) {
    _index = index;
    _rewards = config.rewards;
    _onNext = std::move(onNext);
    for (const Ref<Text>& text : dayText) SetLabel(text, std::to_string(config.days));
    // The caller's state is provisional: about half a second later RefreshState replaces it with
    // the record's own, if there is a record.
    if (objectStateHandler) objectStateHandler->SetState(state);
    const DailyRewardData* record = Record();
    SetShown(claimButton, record && record->CanClaimMilestone(_index));
    _nextRefresh = Time::UnscaledTime() + kStateSeconds;
}

void DailyCheckinItem::Update() {
    // Unscaled time keeps the refresh going while the game's time scale is zero.
    if (Time::UnscaledTime() < _nextRefresh) return;
    _nextRefresh = Time::UnscaledTime() + kStateSeconds;
    RefreshState();
}

void DailyCheckinItem::RefreshState() {
    const DailyRewardData* record = Record();
    if (!record) return;
    if (objectStateHandler) objectStateHandler->SetState(record->GetClaimCheckin(_index) == 1 ? Claimed : Open);
    SetShown(claimButton, record->CanClaimMilestone(_index));
}

void DailyCheckinItem::OnClaimRewardButtonClicked() {
    if (!DailyRewardManager::HasInstance() || !DailyRewardManager::Instance().Enabled()) return;
    DailyRewardData* record = Record();
    if (!record) return;
    // The record is brought to the current day before the check, as the day may have changed since
    // the button was last refreshed.
    record->OnDayChange();
    if (!record->CanClaimMilestone(_index)) return;
    const std::vector<RewardEntity> rewards = DailyGiftRewards::Bonus(_index);
    // With no rewards to give, the method leaves before the milestone is marked, so it stays
    // unclaimed.
    if (rewards.empty()) return;
    // The callback below could refill this item through SetData and replace _rewards, so the packs
    // to present are copied before it runs.
    std::vector<DailyRewardPack> packs = _rewards;
    record->SetClaimCheckin(_index);
    // _index is a position in the milestone table; the grant's identifier carries the day count
    // found there instead.
    const int32_t days = DailyRewardData::Milestones[static_cast<size_t>(_index)];
    RewardHandler::GrantRewards("daily_reward", "free_to_play", "daily_reward_milestone_" + std::to_string(days),
                                rewards);
    DeactiveDes();
    if (objectStateHandler) objectStateHandler->SetState(Claimed);
    SetShown(claimButton, false);
    if (_onNext) _onNext();
    ShowClaimedDailyPacks(std::move(packs));
}

void DailyCheckinItem::OnNextButtonClicked() {
    if (_onNext) _onNext();
    if (!rewardDes) return;
    // Visibility is read after the callback, so if the callback closes this box, the click opens
    // it again.
    const bool shown = !rewardDes->ActiveSelf();
    rewardDes->SetActive(shown);
    if (shown) ShowPacks();
}

void DailyCheckinItem::ShowPacks() {
    for (const Ref<RewardItem>& cell : rewardItems)
        if (cell) cell->Owner().SetActive(false);
    if (rewardItems.empty() || !rewardItems.front()) return;
    RewardItem& first = *rewardItems.front();
    // Five packs with three cells add two copies under the first cell's parent. They stay in the
    // list, so a later opening reuses them.
    while (rewardItems.size() < _rewards.size()) {
        SceneObject& copy = Templates::Instantiate(cellTemplate, first.Owner().Tf().Parent());
        RewardItem* cell = copy.Get<RewardItem>();
        // A template without a RewardItem ends the method here, with the cells still hidden.
        if (!cell) return;
        rewardItems.emplace_back(*cell);
    }
    for (size_t i = 0; i < _rewards.size(); ++i) {
        RewardItem& cell = *rewardItems[i];
        cell.SetData(_rewards[i]);
        cell.Owner().SetActive(true);
        cell.ActionShow(0, 0.5f);
    }
}

void DailyCheckinItem::DeactiveDes() { SetShown(rewardDes, false); }

}  // namespace lf
