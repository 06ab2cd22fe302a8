#pragma once
// The overlay that flies reward icons from where the rewards were shown to the counters. It only animates: its
// openers grant the rewards, and the counters follow the wallet on their own.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/data/BigInt.h"
#include "foundation/save/ItemTable.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class CanvasGroup;
class RectTransform;

// The icon of one resource type: the template its flying copies are made from.
struct ResourceCollectData {
    ResourceType resourceType = ResourceType::None;
    std::string resourceObj;  // template key of a ResourceCollectObject
};

class ResourceCollectorPanel : public Panel {
public:
    static constexpr int CoinIcons = 10;
    static constexpr int MaxGemIcons = 10;

    std::vector<ResourceCollectData> resourceCollectDatas;
    Ref<RectTransform> mid, coinParent, diamondRect, content;
    Ref<CanvasGroup> top;

    // Flies every reward at once, each from its `from` entry (or the middle), then closes the overlay.
    Task<> ClaimRewards(std::vector<RewardEntity> rewards, std::vector<Ref<RectTransform>> from,
                        std::vector<Ref<RectTransform>> to);
    // `amountObject` icons under the faded-in overlay; `amount` is what they stand for and is not counted.
    Task<> CollectCoin(BigInt amount, int amountObject, Ref<RectTransform> from, Ref<RectTransform> to);
    Task<> CollectDiamond(BigInt amount, int amountObject, Ref<RectTransform> from, Ref<RectTransform> to);
    // `amount` icons of any type, without the fade; nothing for a type without an icon. `delay` is not read.
    Task<> ClaimReward(ResourceType resourceType, int amount, int delay, Ref<RectTransform> from,
                       Ref<RectTransform> to);

    const std::vector<RewardEntity>& Rewards() const { return _rewards; }

    // Opens the overlay, flies `count` icons of `type` from `from` to their counter, and closes it again.
    // The amount is credited by the caller, before the flight.
    static Task<> FlyToCounter(ResourceType type, BigInt amount, int count, Ref<RectTransform> from);

private:
    void OnEnable() override;
    const std::string* TemplateOf(ResourceType type) const;
    Task<> Fly(ResourceType type, int amountObject, Ref<RectTransform> from, Ref<RectTransform> to);
    Task<> Fade(float alpha);
    SceneObject* MakeIcon(const std::string& key);

    std::vector<RewardEntity> _rewards;
};

}  // namespace lf
