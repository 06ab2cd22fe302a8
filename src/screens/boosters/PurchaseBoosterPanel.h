#pragma once
// The offer of a booster: one for a rewarded video, or three for coins. No screen opens it; the booster and its
// price are set on the panel.
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"
#include "foundation/save/ResourceType.h"
#include "shell/ui/panels/Panel.h"

namespace lf {

class Text;

class PurchaseBoosterPanel : public Panel {
public:
    static constexpr int AMOUNT_REWARD = 1;  // boosters for a video
    static constexpr int AMOUNT_COIN = 3;    // boosters for coins

    Ref<SceneObject> adOption, purchaseOption;
    Ref<Text> des, priceBooster, boosterName, priceBooster2, iconBooster, iconBoosterButton;
    ResourceType _resourceType = ResourceType::DamagePlus10Token;
    int _price = 0;

    void OnAdsButtonClicked();
    void OnPurchaseButtonClicked();
    // Promised first, so that a kill before the claim still grants it at the next start.
    Task<> GrantReward(int amount, std::string source, std::string group);

private:
    Task<> WatchAd();
};

}  // namespace lf
