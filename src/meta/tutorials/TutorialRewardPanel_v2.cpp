/*
 * Drives the crate in two coroutines that hand over at the tap: SetUp drops it, lets the soldier
 * talk and frees input as its last step, and OnOpen takes hand and input away again before the
 * opening plays. The typing is awaited, so the pause after a line counts from its last letter.
 */
#include "meta/tutorials/TutorialRewardPanel_v2.h"

#include "engine/scene/RigAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "meta/tutorials/TutorialRewardShowPanel.h"

namespace lf {
namespace {

using std::chrono::milliseconds;

std::string Localized(const std::string& key) { return Localization::Current().Lookup(key); }

}  // namespace

Task<> TutorialRewardPanel_v2::SetUp() {
    const Ref<TutorialRewardPanel_v2> self(this);
    Show();
    PromiseReward();
    if (soldierTalk) soldierTalk->alpha = 0;
    _open = false;
    SetShown(hand, false);
    PlayCrate(DropAnimation, IdleAnimation);
    SetShown(rectLock, true);
    co_await Delay(milliseconds(760));
    if (!self) co_return;
    // The sound falls 760 ms into the drop, and the talk begins at 760 + 240 = 1000 ms.
    Play(dropSound);
    co_await Delay(milliseconds(240));
    if (!self) co_return;
    if (soldierText) soldierText->SetText("");
    co_await Fade(soldierTalk, 1, milliseconds(200));
    co_await Talk(Localized(introText));
    co_await Delay(milliseconds(1500));
    if (!self) co_return;
    co_await Fade(soldierTalk, 0, milliseconds(200));
    // Once the crate is open the hand and the lock belong to OnOpen, so they must not be changed
    // back here.
    if (!self || _open) co_return;
    SetShown(hand, true);
    SetShown(rectLock, false);
}

Task<> TutorialRewardPanel_v2::OnOpen() {
    const Ref<TutorialRewardPanel_v2> self(this);
    AnnounceReward();
    SetShown(hand, false);
    SetShown(rectLock, true);
    PlayCrate(OpenAnimation, IdleOpenAnimation);
    Play(openSound);
    co_await Delay(milliseconds(900));
    if (!self) co_return;
    Ref<TutorialRewardShowPanel> popUp = co_await OpenRewardPopUp();
    if (anim) anim->Owner().SetActive(false);
    // The closing line waits until the pop-up has closed; without a pop-up it follows after the
    // 200 ms alone.
    if (popUp) co_await popUp->WaitForClose();
    co_await Delay(milliseconds(200));
    if (!self) co_return;
    if (soldierText) soldierText->SetText("");
    co_await Fade(soldierTalk, 1, milliseconds(200));
    co_await Talk(Localized(claimedText));
    co_await Delay(milliseconds(1000));
    if (self) Close();
}

Task<> TutorialRewardPanel_v2::Talk(std::string text) { co_await Type(soldierText, std::move(text), milliseconds(35)); }

}  // namespace lf
