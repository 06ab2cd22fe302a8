#pragma once
// The supply drop of the first failure: the crate lands at once, a soldier says it holds supplies, and the
// player taps it open for coins.
#include "meta/tutorials/TutorialCratePanel.h"

namespace lf {

class TutorialRewardPanel_v2 : public TutorialCratePanel {
public:
    Ref<CanvasGroup> soldierTalk;
    Ref<Text> soldierText;
    std::string introText = "Here's some extra supplies!";
    std::string claimedText = "Let's power up your weapon!";
    Ref<SceneObject> hand;
    AudioClipPtr dropSound, openSound;

    Task<> SetUp() override;
    Task<> Talk(std::string text);
    // The opening chain that the crate's tap starts: the pop-up, then the closing line.
    Task<> OnOpen();

private:
    Task<> Opening() override { return OnOpen(); }
};

}  // namespace lf
