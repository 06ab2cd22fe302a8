/*
 * Lists the day's quests in claim order, counts down to the reset and carries out claims. SetUp
 * connects two signals: the manager's Changed redraws the list, and a language change renews the
 * countdown's prefix. Update redraws the countdown about once a second. A claim comes from a row,
 * is marked by the manager, granted by RewardHandler and then shown in a pop-up that is not
 * awaited.
 */
#include "screens/daily/DailyQuestPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "foundation/save/DailyQuestData.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/rewards/RewardHandler.h"
#include "screens/PanelKeys.h"
#include "screens/daily/DailyQuestItem.h"
#include "screens/rewards/RewardPanel.h"
#include "shell/ui/panels/PanelManager.h"
#include "shell/ui/states/StateHandler.h"

namespace lf {
namespace {

constexpr double kCountdownSeconds = 1;
constexpr const char* kResetKey = "Reset in";

// The list is taken by value so that the coroutine still owns it after the wait. The rewards are
// already granted by then, so a failure here costs only the display.
Task<> ShowRewards(std::vector<RewardEntity> rewards) {
    try {
        Ref<RewardPanel> popUp = co_await PanelManager::CreateAsync<RewardPanel>(PanelKeys::ClaimReward);
        if (popUp) popUp->SetUp(std::move(rewards), false);
    } catch (const std::exception& error) {
        Log::Error("DailyQuestPanel: the claim pop-up could not open: {}", error.what());
    }
}

// The rewards of every pack, or nothing when one of them holds none.
std::vector<RewardEntity> PackRewards(const DailyQuestDefinition& definition) {
    std::vector<RewardEntity> all;
    for (const DailyRewardPack& pack : definition.rewards) {
        std::optional<std::vector<RewardEntity>> rewards;
        // An exception leaves the optional unset, so a pack that fails and a pack that is empty
        // take the same way out below. The empty result stops Claim before anything is marked.
        try {
            rewards = RewardHandler::GetRewards(pack.rewards);
        } catch (const std::exception& error) {
            Log::Error("DailyQuestPanel: quest {}: {}", definition.id, error.what());
        }
        if (!rewards || rewards->empty()) return {};
        all.insert(all.end(), rewards->begin(), rewards->end());
    }
    return all;
}

}  // namespace

std::string DailyQuestPanel::FormatCountdown(const std::string& prefix, int64_t seconds) {
    seconds = std::max<int64_t>(0, seconds);
    // 3725 seconds give 3725 / 3600 = 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "01:02:05";
    // 360000 seconds give "100:00:00".
    return fmt::format("{} {:02}:{:02}:{:02}", prefix, seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void DailyQuestPanel::SetUp() {
    ucs = CompletionSource<>();
    // Forgets the second drawn at an earlier showing, so DrawCountdown does not skip the first
    // draw as unchanged.
    _lastSeconds = -1;
    // SetUp may run again on the same panel; dropping the old connections first keeps a signal
    // from calling it twice.
    Unsubscribe();
    Localization::Current().changed.Connect(this, &DailyQuestPanel::OnLanguageChanged);
    if (DailyQuestManager::HasInstance())
        DailyQuestManager::Instance().Changed.Connect(this, &DailyQuestPanel::Refresh);
    _subscribed = true;
    _resetLabel = Localization::Current().Lookup(kResetKey);
    _resetPrefix = _resetLabel;
    // The prefix has to be looked up before this call, which builds the text from it.
    DrawCountdown();
    Refresh();
    Show();
}

void DailyQuestPanel::OnLanguageChanged() {
    _resetLabel = Localization::Current().Lookup(kResetKey);
    _resetPrefix = _resetLabel;
    // Both resets are needed: the zero time lets the next Update draw at once, and -1 gets that
    // draw past the test for an unchanged second, so the new prefix appears.
    _lastSeconds = -1;
    _nextCountdownRefresh = 0;
}

void DailyQuestPanel::Unsubscribe() {
    // The flag makes this harmless before the first SetUp and when called twice.
    if (!_subscribed) return;
    _subscribed = false;
    Localization::Current().changed.Disconnect(this, &DailyQuestPanel::OnLanguageChanged);
    if (DailyQuestManager::HasInstance())
        DailyQuestManager::Instance().Changed.Disconnect(this, &DailyQuestPanel::Refresh);
}

void DailyQuestPanel::OnDestroy() {
    // The signals are dropped before the base class tears down, so neither can reach a destroyed
    // panel.
    Unsubscribe();
    Panel::OnDestroy();
}

void DailyQuestPanel::Update() {
    if (Time::UnscaledTime() >= _nextCountdownRefresh) DrawCountdown();
}

void DailyQuestPanel::DrawCountdown() {
    _nextCountdownRefresh = Time::UnscaledTime() + kCountdownSeconds;
    const int64_t seconds = DailyQuestManager::HasInstance() ? DailyQuestManager::Instance().GetTimeRemain() : 0;
    // The text is rebuilt only when the whole second has changed.
    if (seconds == _lastSeconds) return;
    _lastSeconds = seconds;
    if (resetText) resetText->SetText(FormatCountdown(_resetPrefix, seconds));
}

void DailyQuestPanel::Refresh() {
    if (!DailyQuestManager::HasInstance()) return;
    DailyQuestManager& quests = DailyQuestManager::Instance();
    const IDailyQuestData* data = quests.Data();
    // Without data the count is 0, so the lambdas below never reach through the null pointer and
    // every row ends up hidden.
    const int32_t count = data ? quests.QuestCount() : 0;
    const auto progress = [&](int32_t i) -> const DailyQuestProgress& {
        return data->Quests()[static_cast<size_t>(i)];
    };
    const auto complete = [&](int32_t i) {
        const DailyQuestDefinition* definition = quests.Definition(i);
        return definition && progress(i).amount >= static_cast<float>(definition->amountMax);
    };
    // An empty list does not count as complete, and neither does a quest without a definition.
    // Completion goes by amount, so claimed and unclaimed quests are judged alike.
    bool allComplete = count > 0;
    for (int32_t i = 0; i < count; ++i) allComplete = allComplete && complete(i);
    if (allTasksCompleteState) allTasksCompleteState->SetState(allComplete ? 1 : 0);

    _displayOrder.resize(static_cast<size_t>(count));
    std::iota(_displayOrder.begin(), _displayOrder.end(), 0);
    // Claimable is 0, in progress 1, claimed 2. If quest 0 is claimed, 1 in progress and 2
    // claimable, the order becomes 2, 1, 0. Pairing the key with the index settles ties, which
    // std::sort alone would leave in no fixed order.
    const auto key = [&](int32_t i) { return quests.CanClaim(i) ? 0 : progress(i).claimed ? 2 : 1; };
    std::sort(_displayOrder.begin(), _displayOrder.end(),
              [&](int32_t a, int32_t b) { return std::pair(key(a), a) < std::pair(key(b), b); });

    const DateTime period = data ? data->CurrentPeriod() : DateTime();
    for (size_t row = 0; row < questItems.size(); ++row) {
        DailyQuestItem* item = questItems[row].Get();
        if (!item) continue;
        // A row past the end of the list, or one whose quest has no definition, is hidden.
        const bool shown = row < _displayOrder.size() && quests.Definition(_displayOrder[row]);
        item->Owner().SetActive(shown);
        if (!shown) continue;
        const int32_t index = _displayOrder[row];
        item->SetData(*this, index, *quests.Definition(index), progress(index), period);
    }
}

void DailyQuestPanel::Claim(int32_t index, DateTime period, const DailyQuestDefinition& definition) {
    if (!DailyQuestManager::HasInstance()) return;
    // A tap just past the reset hour finds the new day, and so claims nothing of the one on show.
    DailyQuestManager::Instance().RefreshDay();
    const std::string id = definition.id;
    std::vector<RewardEntity> rewards = PackRewards(definition);
    // The rewards are worked out before the mark, so a faulty pack leaves the quest unclaimed, and
    // they are granted only once the mark has succeeded, so a refused claim pays nothing.
    if (rewards.empty() || !DailyQuestManager::Instance().TryMarkClaimed(index, period, id)) return;
    RewardHandler::GrantRewards("daily_quest", "free_to_play", "daily_quest_" + id, rewards);
    Refresh();
    // The list is moved away here, so this must stay its last use.
    ShowRewards(std::move(rewards)).Forget();
}

}  // namespace lf
