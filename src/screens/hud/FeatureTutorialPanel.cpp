/*
 * Hides the cards, grows them one after another, and holds the close button back until the last
 * gap has passed.
 */
#include "screens/hud/FeatureTutorialPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace lf {

Task<> FeatureTutorialPanel::Show() {
    const Ref<FeatureTutorialPanel> self(this);
    Owner().SetActive(true);
    for (const Ref<RectTransform>& card : rects)
        if (card) card->SetLocalScale(Vec3(0));
    if (closeButton) closeButton->SetInteractable(false);
    for (const Ref<RectTransform>& card : rects) {
        if (card) Tween::LocalScale(*card, 1.0f, 0.3s).SetEase(Ease::OutBack);
        // The gap is shorter than the 0.3 s growth, so cards overlap: three start at 0, 200 and
        // 400 ms, and closing opens at 600 ms.
        co_await Delay(milliseconds(CardGapMs));
        if (!self) co_return;
    }
    if (closeButton) closeButton->SetInteractable(true);
}

void FeatureTutorialPanel::OnCloseButtonClicked() {
    closeSource.TrySetResult();
    Owner().SetActive(false);
}

}  // namespace lf
