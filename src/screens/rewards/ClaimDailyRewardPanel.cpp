/*
 * Merges reward packs into one entry per resource type and walks through them page by page. SetUp
 * fills _rewards and _displayPacks, whose indices match, and ShowReward lays out the page starting
 * at _pageStart. The close button and Close lead into ClaimPage, which hands the page to
 * ResourceCollectorPanel, advances _pageStart and then shows the next page or closes for good.
 * Together _ready and _claimStarted decide whether a close request claims, is ignored or really
 * closes.
 */
#include "screens/rewards/ClaimDailyRewardPanel.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/rewards/RewardHandler.h"
#include "meta/rewards/Saturating.h"
#include "screens/PanelKeys.h"
#include "screens/rewards/ResourceCollectorPanel.h"
#include "screens/rewards/RewardItem.h"
#include "screens/rewards/RewardText.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {
namespace {

bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Rebuilds the display pack for a merged amount, keeping the icon of the pack found so far. A
// timed reward becomes a banner with its length as text; another reward keeps its type and shows,
// for example, x8. The merged item must not be null, which the caller has checked.
DailyRewardPack MergedPack(const DailyRewardPack& found, const RewardEntity& merged) {
    DailyRewardPack pack;
    pack.iconShow = found.iconShow;
    if (IsTimedReward(merged.item->resourceType)) {
        pack.typeReward = TypeReward::Banner;
        pack.amountShow = FormatRewardMinutes(merged.value);
    } else {
        pack.typeReward = found.typeReward;
        pack.amountShow = "x" + std::to_string(merged.value);
    }
    pack.rewards = merged.item->id + "," + std::to_string(merged.value);
    return pack;
}

}  // namespace

std::optional<MergedRewardPacks> MergeRewardPacks(const std::vector<DailyRewardPack>& packs, std::string& error) {
    error.clear();
    if (packs.empty()) {
        error = "ClaimDailyRewardPanel: provide reward packs and enough RewardItem slots.";
        return std::nullopt;
    }
    MergedRewardPacks merged;
    for (const DailyRewardPack& pack : packs) {
        if (Blank(pack.rewards)) {
            error = "ClaimDailyRewardPanel: invalid reward pack or RewardItem slot.";
            return std::nullopt;
        }
        std::optional<std::vector<RewardEntity>> rewards;
        try {
            rewards = RewardHandler::GetRewards(pack.rewards);
        } catch (const std::exception& parse) {
            error = std::string("ClaimDailyRewardPanel: ") + parse.what();
            return std::nullopt;
        }
        // The error stays empty here, so SetUp returns without logging and without showing the
        // panel.
        if (!rewards || rewards->empty()) return std::nullopt;
        const bool single = rewards->size() == 1;
        for (const RewardEntity& reward : *rewards) {
            if (!reward.item) {
                error = "ClaimDailyRewardPanel: reward is missing from ItemTable.";
                return std::nullopt;
            }
            const auto same = std::find_if(merged.rewards.begin(), merged.rewards.end(), [&](const RewardEntity& r) {
                return r.item->resourceType == reward.item->resourceType;
            });
            if (same == merged.rewards.end()) {
                merged.rewards.push_back(reward);
                merged.displayPacks.push_back(single ? std::optional<DailyRewardPack>(pack) : std::nullopt);
                continue;
            }
            // Untimed packs of 5 and 3 of one resource become a single entry of 8, shown as x8. An
            // entry first met in a pack of several rewards has no display pack until a
            // single-reward pack of the same resource lends it one.
            same->value = SaturatingAdd(same->value, reward.value);
            std::optional<DailyRewardPack>& display = merged.displayPacks[size_t(same - merged.rewards.begin())];
            const DailyRewardPack* found = display ? &*display : single ? &pack : nullptr;
            if (found) display = MergedPack(*found, *same);
        }
    }
    return merged;
}

void ClaimDailyRewardPanel::SetCloseInteractable(bool interactable) {
    if (closeButton) closeButton->SetInteractable(interactable);
}

void ClaimDailyRewardPanel::SetUp(std::vector<DailyRewardPack> packs) {
    std::string error;
    std::optional<MergedRewardPacks> merged = MergeRewardPacks(packs, error);
    if (!merged) {
        if (!error.empty()) Log::Error("{}", error);
        return;
    }
    // The old state is replaced only once the merge has succeeded; a failed merge leaves the panel
    // as it was.
    _rewards = std::move(merged->rewards);
    _displayPacks = std::move(merged->displayPacks);
    _pageStart = 0;
    _ready = _claimStarted = _closing = false;
    SetCloseInteractable(false);
    ucs = CompletionSource<>();
    Show();
    if (!ShowReward()) CloseForGood();
}

std::vector<Ref<RewardItem>>* ClaimDailyRewardPanel::PageCells(size_t count) {
    switch (count) {
        case 1:
            return &rewardItems1;
        case 2:
            return &rewardItems2;
        case 3:
            return &rewardItems3;
        default:
            return &rewardItems4;
    }
}

bool ClaimDailyRewardPanel::ShowReward() {
    // Cells of all four layouts are hidden first, because the next page may use a different list
    // from the last one.
    for (auto* cells : {&rewardItems1, &rewardItems2, &rewardItems3, &rewardItems4})
        for (const Ref<RewardItem>& cell : *cells)
            if (cell) cell->Owner().SetActive(false);
    // Six rewards give a page of four and then one of two. The count is at least 1, since a
    // successful merge holds a reward and a further page is shown only while some remain.
    _pageCount = std::min(_rewards.size() - _pageStart, MaxPage);
    std::vector<Ref<RewardItem>>& cells = *PageCells(_pageCount);
    if (cells.size() < _pageCount) {
        Log::Error("ClaimDailyRewardPanel: assign the RewardItem list for {} rewards.", _pageCount);
        return false;
    }
    for (size_t i = 0; i < _pageCount; ++i) {
        if (!cells[i]) {
            Log::Error("ClaimDailyRewardPanel: a selected RewardItem slot is missing.");
            return false;
        }
    }
    _rects.clear();
    for (size_t i = 0; i < _pageCount; ++i) {
        RewardItem& cell = *cells[i];
        cell.Owner().SetActive(true);
        _rects.emplace_back(cell.RectTf());
        cell.Tf().SetLocalScale(Vec3(1));
        const size_t entry = _pageStart + i;
        // Without a display pack the cell draws itself from the merged reward.
        if (_displayPacks[entry])
            cell.SetData(*_displayPacks[entry]);
        else
            cell.SetData(_rewards[entry]);
    }
    // Set only when the whole page is laid out. After a failed layout it stays false, so Close
    // takes the direct way out instead of claiming.
    _ready = true;
    SetCloseInteractable(true);
    return true;
}

void ClaimDailyRewardPanel::OnCloseButtonClicked() {
    if (!_ready || _claimStarted) return;
    ClaimPage().Forget();
}

// While a claim is running this does nothing, because OnCloseButtonClicked refuses it; ClaimPage
// closes the panel itself after the last page.
void ClaimDailyRewardPanel::Close() {
    // Nothing on show to claim: a failed set-up or a page that could not be laid out.
    if (!_ready && !_claimStarted) {
        CloseForGood();
        return;
    }
    OnCloseButtonClicked();
}

void ClaimDailyRewardPanel::CloseForGood() {
    if (_closing) return;
    _closing = true;
    _ready = false;
    // Calls the base version, since this class's own Close would be refused here while
    // _claimStarted is still set after the last page.
    Panel::Close();
}

Task<> ClaimDailyRewardPanel::ClaimPage() {
    const Ref<ClaimDailyRewardPanel> self(this);
    _claimStarted = true;
    SetCloseInteractable(false);
    std::vector<RewardEntity> page(_rewards.begin() + static_cast<ptrdiff_t>(_pageStart),
                                   _rewards.begin() + static_cast<ptrdiff_t>(_pageStart + _pageCount));
    // The flight gets its own copies of the rewards and rects, as the members are still needed for
    // paging.
    std::vector<Ref<RectTransform>> rects = _rects;
    try {
        Ref<ResourceCollectorPanel> overlay =
            co_await PanelManager::CreateAsync<ResourceCollectorPanel>(PanelKeys::ResourceCollect);
        overlay->Show();
        co_await overlay->ClaimRewards(std::move(page), std::move(rects), {});
    } catch (const std::exception& error) {
        // A failed flight is only logged; paging goes on below, so the player is not left with a
        // locked panel.
        Log::Error("ClaimDailyRewardPanel: the reward flight failed: {}", error.what());
    }
    // The panel may be gone by the time the flight ends, so its members are touched only after
    // this check.
    if (!self) co_return;
    _pageStart += _pageCount;
    if (_pageStart < _rewards.size()) {
        // Both flags are cleared before the next layout: ShowReward raises _ready again on
        // success, and the close button works only with _claimStarted down.
        _ready = _claimStarted = false;
        if (!ShowReward()) CloseForGood();
    } else {
        CloseForGood();
    }
}

}  // namespace lf
