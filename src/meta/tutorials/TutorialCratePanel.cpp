/*
 * Supplies the steps from which a concrete crate panel builds its SetUp and Opening. A tap starts
 * Opening once; the panel can promise the coins in the unclaimed record, announce them with an
 * earn event and open the pop-up. Promise and announcement both take their number from Amount, so
 * they agree as long as the setting stays the same.
 */
#include "meta/tutorials/TutorialCratePanel.h"

#include <algorithm>

#include "engine/scene/RigAnimation.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/config/Global.h"
#include "meta/rewards/RewardHandler.h"
#include "meta/tutorials/TalkTyping.h"
#include "meta/tutorials/TutorialRewardShowPanel.h"
#include "screens/PanelKeys.h"
#include "shell/audio/SoundManager.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {

int32_t TutorialCratePanel::Amount() { return std::max(0, Global::RewardTutorial()); }

void TutorialCratePanel::OnOpenButtonClicked() {
    if (_open) return;
    // Set before Opening starts, because that task runs on by itself and a second tap may come
    // while it is still waiting.
    _open = true;
    Opening().Forget();
}

void TutorialCratePanel::PromiseReward() { RewardHandler::AddRewardUnclaim(ResourceType::CoinToken, Amount()); }

void TutorialCratePanel::AnnounceReward() {
    // The coins are not in the wallet yet: the pop-up credits them later without events of its own.
    RewardHandler::RaiseEarn(ResourceType::CoinToken, BigInt(Amount()), true, Source, Group, {});
}

void TutorialCratePanel::PlayCrate(const char* first, const char* then) {
    if (!anim) return;
    anim->Owner().SetActive(true);
    anim->SetAnimation(0, first, false);
    anim->AddAnimation(0, then, true);
}

Task<Ref<TutorialRewardShowPanel>> TutorialCratePanel::OpenRewardPopUp() {
    if (!PanelManager::Instance()) co_return Ref<TutorialRewardShowPanel>();
    Ref<TutorialRewardShowPanel> popUp =
        co_await PanelManager::CreateAsync<TutorialRewardShowPanel>(PanelKeys::TutorialRewardShow);
    // The pop-up may be missing after the wait, so callers must check the result as well.
    if (popUp) popUp->SetUp();
    co_return popUp;
}

Task<> TutorialCratePanel::Fade(Ref<CanvasGroup> group, float to, std::chrono::milliseconds duration) {
    if (!group) co_return;
    CanvasGroup* target = group.Get();
    // The callback holds a plain pointer; the link to the group's owner ties the tween to that
    // object's life. A missing group completes at once.
    co_await Tween::FromTo(target->alpha, to, duration, [target](float alpha) { target->alpha = alpha; })
        .SetLink(target->Owner())
        .Ended();
}

Task<> TutorialCratePanel::Type(Ref<Text> target, std::string text, std::chrono::milliseconds perUnit) {
    co_await talk::TypeOut(std::move(target), std::move(text), perUnit);
}

void TutorialCratePanel::Play(const AudioClipPtr& clip) {
    if (clip && SoundManager::HasInstance()) SoundManager::Instance().PlayOneShot(clip, 1.0f);
}

void TutorialCratePanel::SetShown(const Ref<SceneObject>& object, bool shown) {
    if (!object) return;
    object->SetActive(shown);
    if (RigAnimation* rig = shown ? object->Get<RigAnimation>() : nullptr; rig && rig->HasAnimation(LoopAnimation))
        rig->SetAnimation(0, LoopAnimation, true);
}

}  // namespace lf
