#pragma once
// One cell of the endless milestone track: the distance, the coins it pays, and its reached or not-reached look.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace lf {

class Text;
struct RewardEndlessData;

class RewardItemEndless : public Component {
public:
    Ref<Text> distanceText, rewardText, rewardIcon, rewardGrey;
    Ref<SceneObject> activeObject, inActive;

    void SetData(const RewardEndlessData& data);
    void SetActive(bool active);
};

}  // namespace lf
