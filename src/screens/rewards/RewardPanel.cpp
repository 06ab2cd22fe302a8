/*
 * Takes the claim pop-up from opening to close. SetUp resets the state and starts Reveal, which
 * plays an optional chest, lays out the cells and only then enables the buttons. A tap on close,
 * or a bonus video watched to the end, leads to FlyAndClose, which starts the icon flight,
 * completes `ucs` and closes the panel. `_done` turns away further taps once either path has
 * begun, and LayOut fills `_rects` with the places the icons fly from.
 */
#include "screens/rewards/RewardPanel.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/RigAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/rewards/RewardHandler.h"
#include "meta/rewards/Saturating.h"
#include "screens/PanelKeys.h"
#include "screens/ScreenHelpers.h"
#include "screens/rewards/ResourceCollectorPanel.h"
#include "screens/rewards/RewardItem.h"
#include "screens/rewards/RewardPos.h"
#include "services/ads/AdManager.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {
namespace {

constexpr const char* kBonusSource = "bonus_reward";

// Waits only for the overlay to be created; the flight then runs on its own and ClaimRewards
// closes the overlay. Creation errors are logged here because FlyRewards forgets this task, so its
// caller would not see them.
Task<> Fly(std::vector<RewardEntity> rewards, std::vector<Ref<RectTransform>> from) {
    try {
        Ref<ResourceCollectorPanel> overlay =
            co_await PanelManager::CreateAsync<ResourceCollectorPanel>(PanelKeys::ResourceCollect);
        if (!overlay) co_return;
        overlay->Show();
        // With no destinations given, coins and gems go to the overlay's own counters and other
        // rewards to its middle.
        overlay->ClaimRewards(std::move(rewards), std::move(from), {}).Forget();
    } catch (const std::exception& error) {
        Log::Error("the reward flight could not start: {}", error.what());
    }
}

}  // namespace

void FlyRewards(std::vector<RewardEntity> rewards, std::vector<Ref<RectTransform>> from) {
    Fly(std::move(rewards), std::move(from)).Forget();
}

void RewardPanel::SetUp(std::vector<RewardEntity> rewards, bool showBonus, std::string key) {
    // The buttons stay locked until the cells are laid out, because closing earlier would find
    // `_rects` empty and fly nothing.
    SetButtons(false);
    _rewards = std::move(rewards);
    _rects.clear();
    _done = false;
    // Cells and chests left on by an earlier use are hidden; LayOut and PlayChest switch on what
    // this one needs.
    for (const Ref<RewardItem>& item : rewardItems)
        if (item) item->Owner().SetActive(false);
    for (const Ref<RigAnimation>& chest : chestAnim)
        if (chest) chest->Owner().SetActive(false);
    SetShown(bonusButton, showBonus);
    Show();
    // The previous source may already be completed, so each opening gets a new one to wait on.
    ucs = CompletionSource<>();
    Reveal(std::move(key)).Forget();
}

Task<> RewardPanel::Reveal(std::string key) {
    const Ref<RewardPanel> self(this);
    try {
        if (!key.empty()) {
            // The position of the key picks the chest: the third key plays chestAnim[2]. An
            // unknown key costs only a warning, and the cells still appear.
            const auto found = std::find(eventKey.begin(), eventKey.end(), key);
            const size_t index = static_cast<size_t>(found - eventKey.begin());
            if (found == eventKey.end() || index >= chestAnim.size() || !chestAnim[index])
                Log::Warning("RewardPanel: no chest for the event key \"{}\"", key);
            else
                co_await PlayChest(index);
        }
        // The chest takes 300 + 750 ms, during which the panel can be destroyed or finished.
        if (!self || _done) co_return;
        LayOut();
        SetButtons(true);
    } catch (const std::exception& error) {
        // A pop-up whose cells cannot be laid out must not hold the player: the rewards are granted already.
        Log::Error("RewardPanel: {}", error.what());
        if (self && !_done) {
            _done = true;
            Close();
        }
    }
}

Task<> RewardPanel::PlayChest(size_t index) {
    const Ref<RewardPanel> self(this);
    RigAnimation& chest = *chestAnim[index];
    chest.Owner().SetActive(true);
    chest.ClearTracks();
    chest.SetAnimation(0, "idle", false);
    co_await Delay(300ms);
    // `chest` is a plain reference that keeps nothing alive, so both the panel and the animation
    // are checked before it is used again.
    if (!self || !chestAnim[index]) co_return;
    chest.ClearTracks();
    chest.SetAnimation(0, "open", false);
    // Queued on the same track, so the looping pose follows once "open" has played.
    chest.AddAnimation(0, "open_idle", true);
    co_await Delay(750ms);
}

void RewardPanel::LayOut() {
    const size_t layouts = rewardPosList ? rewardPosList->rewardPos.size() : 0;
    // The scarcest of the three sets the limit: 7 rewards with 9 cells and 5 layouts show 5.
    const size_t shown = std::min({_rewards.size(), rewardItems.size(), layouts});
    if (shown < _rewards.size())
        Log::Warning("RewardPanel: {} rewards, cells for {}; the rest are granted unseen", _rewards.size(), shown);
    if (shown == 0) return;
    // Layouts are stored by count, so 3 cells use entry 2. Without a layout the cells keep the
    // positions they have.
    const RewardPos* layout = rewardPosList->GetRewardPos(shown - 1);
    for (size_t i = 0; i < shown; ++i) {
        RewardItem* item = rewardItems[i].Get();
        if (!item) continue;
        item->SetData(_rewards[i]);
        _rects.emplace_back(item->RectTf());
        item->Owner().SetActive(true);
        if (const RectTransform* slot = layout ? layout->GetRewardPos(i) : nullptr)
            item->RectTf().SetAnchoredPosition(slot->AnchoredPosition());
        // Cells pop in 100 ms apart: the first at once, the third after 200 ms.
        item->ActionShow(100 * static_cast<int>(i), 1);
    }
}

void RewardPanel::SetButtons(bool interactable) {
    if (closeButton) closeButton->SetInteractable(interactable);
    if (bonusBtn) bonusBtn->SetInteractable(interactable);
}

void RewardPanel::FlyAndClose(std::vector<RewardEntity> shown) {
    _done = true;
    // Rewards beyond the laid-out cells have no place to fly from, so they are cut from the
    // flight.
    shown.resize(std::min(shown.size(), _rects.size()));
    FlyRewards(std::move(shown), _rects);
    ucs.TrySetResult();
    Close();
}

void RewardPanel::OnCloseButtonClicked() {
    if (_done) return;
    FlyAndClose(_rewards);
}

void RewardPanel::OnBonusButtonClicked() {
    if (_done) return;
    WatchBonus().Forget();
}

Task<> RewardPanel::WatchBonus() {
    const Ref<RewardPanel> self(this);
    _done = true;  // one video at a time, and no close meanwhile
    SetButtons(false);
    bool watched = false;
    try {
        // An exception leaves `watched` false, so a failed video ends like one that was not
        // watched.
        watched = co_await AdManager::Instance().ShowAd(PlacementType::RewardedAd, "", kBonusSource, false, 0);
    } catch (const std::exception& error) {
        Log::Error("RewardPanel: the bonus video failed: {}", error.what());
    }
    if (!self) co_return;
    if (!watched) {
        // Nothing was granted, so the player may try again or close.
        _done = false;
        SetButtons(true);
        co_return;
    }
    // The opener has granted the first share, so the plain amounts are granted here. Only the
    // flight uses doubled values: a reward of 50 is granted as 50 more and flies as 100.
    RewardHandler::GrantRewards("bonus reward", "free", _rewards);
    std::vector<RewardEntity> doubled = _rewards;
    for (RewardEntity& reward : doubled) reward.value = SaturatingMul(reward.value, 2);
    FlyAndClose(std::move(doubled));
}

}  // namespace lf
