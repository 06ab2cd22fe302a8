/*
 * Fades one canvas group out on press and back in on release, each direction stopping the other
 * first.
 */
#include "screens/main/HoldToSeeBoardButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace lf {

void HoldToSeeBoardButton::OnHold() { FadeTo(_show, _hide, 0); }

void HoldToSeeBoardButton::Exit() { FadeTo(_hide, _show, 1); }

void HoldToSeeBoardButton::FadeTo(Tween& running, Tween& started, float alpha) {
    running.Kill();
    if (!canvasGroup) return;
    CanvasGroup* group = canvasGroup.Get();
    // Starting from the current alpha, a release at 0.4 fades back without a jump.
    started = Tween::FromTo(group->alpha, alpha, FadeTime, [group](float value) {
                  group->alpha = value;
              }).SetLink(group->Owner());
}

}  // namespace lf
