/*
 * Restarts the popup on each call, so a second gain or loss inside the second replays it with the
 * new text.
 */
#include "run/squad/ChangeSoldierText.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/Animator.h"

namespace lf {

void ChangeSoldierText::OnChangeSoldier(std::string text) {
    if (amountText) amountText->SetText(std::move(text));
    Owner().SetActive(true);
    // The earlier hide would otherwise cut the new text short.
    _pendingHide.Cancel();
    if (Animator* anim = animator.Get()) {
        anim->Rebind();
        anim->Play(animName, 0, 0);
        anim->Advance(0);
    }
    _pendingHide.Schedule(kShowTime, Clock::Scaled, [this] { Owner().SetActive(false); });
}

}  // namespace lf
