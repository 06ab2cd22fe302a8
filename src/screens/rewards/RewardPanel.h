#pragma once
// The claim pop-up: the rewards that its opener has already granted, popped in cell by cell, with an optional
// video that grants them a second time. Closing hands the cells to the fly-to-counter overlay.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "foundation/save/ItemTable.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class Button;
class RectTransform;
class RewardItem;
class RewardPosList;
class RigAnimation;

class RewardPanel : public Panel {
public:
    Ref<RewardPosList> rewardPosList;
    std::vector<Ref<RewardItem>> rewardItems;
    Ref<SceneObject> bonusButton;
    Ref<Button> bonusBtn, closeButton;
    // The chest of event key i is chestAnim[i].
    std::vector<std::string> eventKey;
    std::vector<Ref<RigAnimation>> chestAnim;

    // Shows as many rewards as there are cells and layouts for; an event key that is not listed shows no chest.
    void SetUp(std::vector<RewardEntity> rewards, bool showBonus, std::string eventKey = {});
    void OnCloseButtonClicked();
    void OnBonusButtonClicked();

    const std::vector<RewardEntity>& Rewards() const { return _rewards; }
    // The rewards that have a cell, in order.
    size_t ShownCount() const { return _rects.size(); }

private:
    Task<> Reveal(std::string key);
    Task<> PlayChest(size_t index);
    void LayOut();
    Task<> WatchBonus();
    void SetButtons(bool interactable);
    void FlyAndClose(std::vector<RewardEntity> shown);

    std::vector<RewardEntity> _rewards;
    std::vector<Ref<RectTransform>> _rects;
    bool _done = false;  // closed, or the bonus is being watched
    bool _revealing = false;
};

// Opens the overlay and flies `rewards` from `from`, without waiting for the flight.
void FlyRewards(std::vector<RewardEntity> rewards, std::vector<Ref<RectTransform>> from);

}  // namespace lf
