#pragma once
// One look of a reward cell: the item's big icon and its amount.
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace lf {

class Text;
class UiImage;
struct RewardEntity;

class RewardDefault : public Component {
public:
    Ref<UiImage> icon;
    Ref<Text> amountText;

    // The amount at once, the icon once it has loaded.
    void SetData(const RewardEntity& rewardEntity);

private:
    Task<> LoadIcon(const struct ItemEntity* item);
};

}  // namespace lf
