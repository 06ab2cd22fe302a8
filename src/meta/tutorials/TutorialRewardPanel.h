#pragma once
// The backup crate of the first failure: an alarm, two lines of talk, then a crate that the player taps open for
// coins, and a last line once they are paid.
#include "meta/tutorials/TutorialCratePanel.h"

namespace lf {

class TutorialRewardPanel : public TutorialCratePanel {
public:
    static constexpr auto AlarmPeriod = std::chrono::milliseconds(1100);

    Ref<RigAnimation> soldierAnim;  // "Start2", then "Idle"
    Ref<CanvasGroup> soldierTalk, soldier2;
    Ref<Text> soldierText, soldier2Text;
    std::string startText = "Mission failed! We need backup!";
    std::string introText = "Backup is here!";
    std::string endText = "Power up your weapon!";
    Ref<SceneObject> handTutorial, alert;
    AudioClipPtr sound1, sound2, alertSound;

    Task<> SetUp() override;
    Task<> Talk(std::string text);
    Task<> Talk2(std::string text);
    // The opening chain that the crate's tap starts: the pop-up, then the last line.
    Task<> Open();

private:
    Task<> Opening() override { return Open(); }
    Task<> SoldierTalk();
    Task<> AlarmLoop();
};

}  // namespace lf
