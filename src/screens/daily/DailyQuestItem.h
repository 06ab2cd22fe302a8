#pragma once
// One quest row: its text, progress bar and count, its reward, and the claim button in its three looks (not
// yet, claim, claimed).
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/data/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace lf {

class Button;
class DailyQuestPanel;
class StateHandler;
class Text;
class UiImage;
struct DailyQuestDefinition;
struct DailyQuestProgress;

class DailyQuestItem : public Component {
public:
    static constexpr int ClaimedLook = 0, CompleteLook = 1, InProgressLook = 2;

    Ref<StateHandler> bg;
    Ref<Text> contentText;
    Ref<UiImage> fill;
    Ref<Text> progressText;
    Ref<UiImage> rewardIcon;
    Ref<SceneObject> banner;
    Ref<Text> amountText;
    Ref<Text> amountBannerText;
    Ref<SceneObject> blackButton;
    Ref<SceneObject> claimedButton;
    Ref<Button> claimButton;

    void SetData(DailyQuestPanel& panel, int32_t index, const DailyQuestDefinition& definition,
                 const DailyQuestProgress& progress, DateTime period);
    void OnClaimButtonClicked();

    // The quest text of a key, with "{0}" the target and "{1}" the soldiers it asks for.
    static std::string QuestText(const DailyQuestDefinition& definition);

private:
    void DrawReward();

    Ref<DailyQuestPanel> _panel;
    const DailyQuestDefinition* _definition = nullptr;
    int32_t _index = -1;
    DateTime _period;
};

}  // namespace lf
