/*
 * Makes icons from templates, sends them flying to the counters and waits for the last one to
 * land. ClaimRewards runs one flight per reward on an overlay that is already open, while
 * FlyToCounter creates an overlay, runs a single flight and closes it. Coins and gems go through
 * Fly, which fades the top group in before the icons and out after them; other types go through
 * ClaimReward without a fade. The overlay can be destroyed during a wait, so code that needs the
 * panel afterwards checks a Ref to it first.
 */
#include "screens/rewards/ResourceCollectorPanel.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/PanelKeys.h"
#include "screens/rewards/ResourceCollectObject.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {
namespace {

constexpr auto kFade = 0.3s;

// An index past the end gives an empty Ref, so the lists of places may be shorter than the list of
// rewards.
Ref<RectTransform> At(const std::vector<Ref<RectTransform>>& list, size_t index) {
    return index < list.size() ? list[index] : Ref<RectTransform>();
}

}  // namespace

void ResourceCollectorPanel::OnEnable() {
    // Fade starts from the current alpha, so the group has to be at 0 here for the first fade-in
    // to be visible.
    if (top) top->alpha = 0;
}

// The result points into resourceCollectDatas and holds only while that list is unchanged. The
// first entry of a type wins.
const std::string* ResourceCollectorPanel::TemplateOf(ResourceType type) const {
    for (const ResourceCollectData& data : resourceCollectDatas)
        if (data.resourceType == type) return &data.resourceObj;
    return nullptr;
}

SceneObject* ResourceCollectorPanel::MakeIcon(const std::string& key) {
    if (!content || !Templates::Has(key)) return nullptr;
    SceneObject& icon = Templates::Instantiate(key, content.Get());
    icon.Tf().SetAsFirstSibling();  // later icons fly behind earlier ones
    return &icon;
}

Task<> ResourceCollectorPanel::ClaimRewards(std::vector<RewardEntity> rewards, std::vector<Ref<RectTransform>> from,
                                            std::vector<Ref<RectTransform>> to) {
    _rewards = rewards;
    std::vector<Task<>> flights;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const ResourceType type = rewards[i].item ? rewards[i].item->resourceType : ResourceType::None;
        const Ref<RectTransform> target = At(to, i);
        if (type == ResourceType::CoinToken) {
            // The value does not change the number of coin icons: 5 coins and 5000 coins both
            // burst as CoinIcons from the middle.
            flights.push_back(CollectCoin(BigInt(rewards[i].value), CoinIcons, mid, to.empty() ? coinParent : target));
        } else if (type == ResourceType::DiamondToken) {
            // One icon per gem up to the cap: a value of 3 flies 3 icons, 250 flies 10, and a
            // negative value flies none.
            const int icons = std::clamp(rewards[i].value, 0, MaxGemIcons);
            const Ref<RectTransform> start = i < from.size() ? from[i] : mid;
            flights.push_back(
                CollectDiamond(BigInt(rewards[i].value), icons, start, to.empty() ? diamondRect : target));
        } else {
            flights.push_back(ClaimReward(type, 1, 0, At(from, i), to.empty() ? mid : target));
        }
    }
    // Closing waits for the slowest flight, and by then the panel may be gone.
    const Ref<ResourceCollectorPanel> self(this);
    co_await WhenAll(std::move(flights));
    if (self) Close();
}

Task<> ResourceCollectorPanel::CollectCoin(BigInt, int amountObject, Ref<RectTransform> from, Ref<RectTransform> to) {
    return Fly(ResourceType::CoinToken, amountObject, std::move(from), to ? to : coinParent);
}

Task<> ResourceCollectorPanel::CollectDiamond(BigInt, int amountObject, Ref<RectTransform> from,
                                              Ref<RectTransform> to) {
    return Fly(ResourceType::DiamondToken, amountObject, std::move(from), to ? to : diamondRect);
}

Task<> ResourceCollectorPanel::Fly(ResourceType type, int amountObject, Ref<RectTransform> from,
                                   Ref<RectTransform> to) {
    const Ref<ResourceCollectorPanel> self(this);
    // Without a template `key` is null: the loop makes no icons, but both fades still run. The
    // pointer leads into this panel, so it is used only after the check below.
    const std::string* key = TemplateOf(type);
    co_await Fade(1);
    if (!self) co_return;
    std::vector<Task<>> icons;
    // Delays grow by 50 ms, and CollectCoin waits half the delay again after its 0.5 s pop. Icon 0
    // takes off after about 500 ms, icon 3 after about 150 + 500 + 75 = 725 ms.
    for (int i = 0; key && i < amountObject; ++i)
        if (SceneObject* icon = MakeIcon(*key))
            if (auto* collect = icon->Get<ResourceCollectObject>())
                icons.push_back(collect->CollectCoin(from ? from : mid, to, i * 50));
    co_await WhenAll(std::move(icons));
    if (self) co_await Fade(0);
}

Task<> ResourceCollectorPanel::ClaimReward(ResourceType resourceType, int amount, int, Ref<RectTransform> from,
                                           Ref<RectTransform> to) {
    const std::string* key = TemplateOf(resourceType);
    if (!key) co_return;
    std::vector<Task<>> icons;
    // Collect pops the icon before it waits, so these icons appear together and then leave 100 ms
    // apart.
    for (int i = 0; i < amount; ++i)
        if (SceneObject* icon = MakeIcon(*key))
            if (auto* collect = icon->Get<ResourceCollectObject>())
                icons.push_back(collect->Collect(from ? from : mid, to, i * 100));
    co_await WhenAll(std::move(icons));
}

Task<> ResourceCollectorPanel::FlyToCounter(ResourceType type, BigInt amount, int count, Ref<RectTransform> from) {
    Ref<ResourceCollectorPanel> overlay =
        co_await PanelManager::CreateAsync<ResourceCollectorPanel>(PanelKeys::ResourceCollect);
    if (!overlay) co_return;
    overlay->Show();
    // Endless coins fly with the coin icon. The empty destination makes CollectCoin and
    // CollectDiamond choose coinParent or diamondRect.
    if (type == ResourceType::CoinToken || type == ResourceType::EndlessCoinToken)
        co_await overlay->CollectCoin(std::move(amount), count, std::move(from), {});
    else if (type == ResourceType::DiamondToken)
        co_await overlay->CollectDiamond(std::move(amount), count, std::move(from), {});
    else
        co_await overlay->ClaimReward(type, count, 2, std::move(from), {});
    if (overlay) overlay->Close();
}

Task<> ResourceCollectorPanel::Fade(float alpha) {
    if (!top) co_return;
    // The lambda keeps a raw pointer to the group, so the tween is linked to the object that owns
    // the group.
    CanvasGroup* group = top.Get();
    co_await Tween::FromTo(group->alpha, alpha, kFade, [group](float value) { group->alpha = value; })
        .SetLink(group->Owner())
        .Ended();
}

}  // namespace lf
