#pragma once
// The daily quests' button on the main game panel: shown once the quests are unlocked, with a dot while a quest
// waits to be claimed.
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "screens/hud/BaseSlideButton.h"

namespace lf {

class DailyQuestLauncher : public BaseSlideButton {
public:
    Ref<SceneObject> notification;

    DailyQuestLauncher();

    bool IsValidCondition() override;
    void OnClicked() override;
    void RefreshNotice();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lf
