#include "meta/tutorials/TutorialUnlockWeaponPanel.h"

#include <chrono>

#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "meta/tutorials/TalkTyping.h"

namespace lf {
namespace {

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

Task<> TutorialUnlockWeaponPanel::Open(bool second) {
    Show();
    if (cg) cg->alpha = 0;
    SetShown(rectLock, true);
    SetShown(soldier, false);
    SetShown(lockButton, false);
    if (second) SetShown(buttonClose, false);
    if (cg) {
        CanvasGroup* group = cg.Get();
        co_await Tween::FromTo(0.0f, 1.0f, std::chrono::milliseconds(300), [group](float alpha) {
            group->alpha = alpha;
        }).SetLink(group->Owner());
    }
    SetShown(soldier, true);
    if (content) content->SetText("");
    co_await Talk(Localization::Current().Lookup(second ? LockText : FirstText));
    if (second) SetShown(lockButton, true);
    SetShown(rectLock, false);
}

Task<> TutorialUnlockWeaponPanel::SetUp() { co_await Open(false); }

Task<> TutorialUnlockWeaponPanel::SetUp2() { co_await Open(true); }

Task<> TutorialUnlockWeaponPanel::Talk(std::string text) { co_await talk::Typed(content, std::move(text)); }

}  // namespace lf
