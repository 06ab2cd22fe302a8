#pragma once
// A progress bar of rewards on the way to the next one; its set-up has nothing to do yet.
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace lf {

class RectTransform;
class Text;
class UiImage;

class RewardProgress : public Component {
public:
    Ref<UiImage> iconObject, fill;
    Ref<Text> fillPercentText, levelText;
    Ref<RectTransform> coinTo;

    Task<> SetUp() { co_return; }
};

}  // namespace lf
