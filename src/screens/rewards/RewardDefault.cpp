/*
 * Fills a reward cell in two steps: the amount is written at once, and the icon follows when its
 * load ends. A reward without an item counts as type None.
 */
#include "screens/rewards/RewardDefault.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/save/ItemTable.h"
#include "screens/ScreenHelpers.h"
#include "screens/rewards/ItemEntityExtension.h"
#include "screens/rewards/RewardText.h"

namespace lf {

void RewardDefault::SetData(const RewardEntity& rewardEntity) {
    const ResourceType type = rewardEntity.item ? rewardEntity.item->resourceType : ResourceType::None;
    SetLabel(amountText, FormatRewardAmount(type, rewardEntity.value));
    LoadIcon(rewardEntity.item).Forget();
}

Task<> RewardDefault::LoadIcon(const ItemEntity* item) {
    SpritePtr sprite = co_await ItemEntityExtension::LoadBigIcon(item);
    // The image may have been destroyed while the sprite was loading.
    if (!icon) co_return;
    icon->SetSprite(sprite);
    // Without a sprite the whole icon object is hidden, not left as an empty image.
    icon->Owner().SetActive(sprite != nullptr);
}

}  // namespace lf
