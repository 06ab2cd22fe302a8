/*
 * Runs the crate panel as coroutines that overlap: SetUp starts the talk and the alarm without
 * awaiting them, then drops the crate on its own clock. They meet in _open, which Open sets: the
 * alarm loop ends on it and SetUp gives up its remaining steps. The long coroutines keep a Ref to
 * the panel and test it after their waits, as the panel may go while they are suspended.
 */
#include "meta/tutorials/TutorialRewardPanel.h"

#include "engine/scene/RigAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "meta/tutorials/TutorialRewardShowPanel.h"
#include "shell/audio/SoundData.h"

namespace lf {
namespace {

using std::chrono::milliseconds;

std::string Localized(const std::string& key) { return Localization::Current().Lookup(key); }

}  // namespace

Task<> TutorialRewardPanel::SetUp() {
    const Ref<TutorialRewardPanel> self(this);
    Show();
    PromiseReward();
    if (soldierTalk) soldierTalk->alpha = 0;
    SoldierTalk().Forget();
    SetShown(alert, true);
    // Cleared before the alarm starts, since a flag still set would end the loop before its first
    // sound.
    _open = false;
    AlarmLoop().Forget();
    if (anim) anim->Owner().SetActive(false);
    co_await Delay(milliseconds(4000));
    if (!self || _open) co_return;
    PlayCrate(DropAnimation, IdleAnimation);
    SetShown(rectLock, true);
    co_await Delay(milliseconds(4000));
    if (!self || _open) co_return;
    SetShown(rectLock, false);
    SetShown(handTutorial, true);
}

// Runs on fixed delays, not on the end of the typing: 300 + 3300 + 3500 + 300 ms make 7.4 seconds,
// so the soldier is gone before SetUp shows the hand at about 8 seconds.
Task<> TutorialRewardPanel::SoldierTalk() {
    const Ref<TutorialRewardPanel> self(this);
    if (soldierText) soldierText->SetText("");
    if (soldierAnim) soldierAnim->Owner().SetActive(false);
    co_await Fade(soldierTalk, 1, milliseconds(300));
    if (!self) co_return;
    if (soldierAnim) {
        soldierAnim->Owner().SetActive(true);
        soldierAnim->SetAnimation(0, "Start2", false);
        soldierAnim->AddAnimation(0, "Idle", true);
    }
    Play(sound1);
    Talk(Localized(startText)).Forget();
    co_await Delay(milliseconds(3300));
    if (!self) co_return;
    Play(sound2);
    Talk(Localized(introText)).Forget();
    co_await Delay(milliseconds(3500));
    if (self) co_await Fade(soldierTalk, 0, milliseconds(300));
}

// The flag is read once per period, so after the crate opens the loop may sleep on for up to 1100
// ms but sounds no more.
Task<> TutorialRewardPanel::AlarmLoop() {
    const Ref<TutorialRewardPanel> self(this);
    while (self && !_open) {
        Play(alertSound);
        co_await Delay(AlarmPeriod);
    }
}

Task<> TutorialRewardPanel::Open() {
    const Ref<TutorialRewardPanel> self(this);
    _open = true;
    SetShown(rectLock, true);
    SetShown(handTutorial, false);
    SetShown(alert, false);
    PlayCrate(OpenAnimation, IdleOpenAnimation);
    AnnounceReward();
    co_await Delay(milliseconds(1000));
    if (!self) co_return;
    // A pop-up that did not open is passed over, and the last line still follows.
    if (Ref<TutorialRewardShowPanel> popUp = co_await OpenRewardPopUp()) co_await popUp->WaitForClose();
    co_await Delay(milliseconds(300));
    if (!self) co_return;
    if (soldier2Text) soldier2Text->SetText("");
    co_await Fade(soldier2, 1, milliseconds(300));
    if (!self) co_return;
    if (SoundData* sounds = SoundData::Default()) Play(sounds->soldierTalkSound);
    co_await Talk2(Localized(endText));
    co_await Delay(milliseconds(1200));
    if (!self) co_return;
    co_await Fade(soldier2, 0, milliseconds(300));
    if (self) Close();
}

Task<> TutorialRewardPanel::Talk(std::string text) { co_await Type(soldierText, std::move(text), milliseconds(25)); }

Task<> TutorialRewardPanel::Talk2(std::string text) { co_await Type(soldier2Text, std::move(text), milliseconds(25)); }

}  // namespace lf
