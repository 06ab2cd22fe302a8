#pragma once
// The paged claim pop-up of the daily reward and its check-in milestones: the claimed packs merged by resource
// type, up to four cells a page. Closing a page flies its rewards to the counters and shows the next page; after
// the last page the pop-up closes.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "foundation/save/ItemTable.h"
#include "meta/daily/DailyRewardPack.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class Button;
class RectTransform;
class RewardItem;

// The packs' rewards with one entry per resource type, in order of first appearance, and for each the pack that
// shows it (none when no pack of one reward stands for it).
struct MergedRewardPacks {
    std::vector<RewardEntity> rewards;
    std::vector<std::optional<DailyRewardPack>> displayPacks;
};

// Nothing, with `error` set, for packs that cannot be shown; nothing, with `error` empty, for a pack that holds
// no reward. Amounts add up saturating.
std::optional<MergedRewardPacks> MergeRewardPacks(const std::vector<DailyRewardPack>& packs, std::string& error);

class ClaimDailyRewardPanel : public Panel {
public:
    static constexpr size_t MaxPage = 4;

    std::vector<Ref<RewardItem>> rewardItems1, rewardItems2, rewardItems3, rewardItems4;
    Ref<Button> closeButton;

    void SetUp(std::vector<DailyRewardPack> packs);
    void OnCloseButtonClicked();
    // Closing by any means claims the current page; a pop-up with nothing to claim closes at once.
    void Close() override;

    const std::vector<RewardEntity>& Rewards() const { return _rewards; }
    size_t PageStart() const { return _pageStart; }
    size_t PageCount() const { return _pageCount; }
    bool Ready() const { return _ready; }

private:
    bool ShowReward();
    std::vector<Ref<RewardItem>>* PageCells(size_t count);
    Task<> ClaimPage();
    void SetCloseInteractable(bool interactable);
    void CloseForGood();

    std::vector<RewardEntity> _rewards;
    std::vector<std::optional<DailyRewardPack>> _displayPacks;
    std::vector<Ref<RectTransform>> _rects;
    size_t _pageStart = 0, _pageCount = 0;
    bool _ready = false, _claimStarted = false, _closing = false;
};

}  // namespace lf
