/*
 * Shows the label for one upgrade: the type picks the colour, arrow and localized name, the
 * animation starts over, and a delayed call switches the owner off after kShowTime.
 */
#include "run/weapons/UpgradeText.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Localization.h"

namespace lf {

int UpgradeText::ColorIndex(UpgradeType type) {
    switch (type) {
        case UpgradeType::Revenue:
            return 2;
        case UpgradeType::FireRate:
            return 1;
        default:
            return 0;
    }
}

std::string UpgradeText::NameKey(UpgradeType type) {
    switch (type) {
        case UpgradeType::Revenue:
            return "REVENUE";
        case UpgradeType::FireRate:
            return "FIRE RATE";
        case UpgradeType::Damage:
            return "DAMAGE";
    }
    return {};
}

void UpgradeText::OnUpgrade(UpgradeType type, bool activeSub) {
    // A hide left over from an earlier upgrade would cut this one short: with upgrades at 0 and
    // 0.7 seconds the label must go at 1.7, not at 1.
    _pendingHide.Cancel();
    const int colour = ColorIndex(type);
    TextMesh* label = text.Get();
    // With too few colours set up, the index falls outside colorText and the label keeps the
    // colour it had.
    if (label && static_cast<size_t>(colour) < colorText.size()) label->color = colorText[static_cast<size_t>(colour)];
    for (size_t i = 0; i < arrows.size(); ++i)
        if (SceneObject* arrow = arrows[i].Get()) arrow->SetActive(static_cast<int>(i) == colour);
    for (const Ref<SceneObject>& extra : arrowSub)
        if (SceneObject* arrow = extra.Get()) arrow->SetActive(activeSub);
    Owner().SetActive(true);
    if (Animator* anim = animator.Get()) {
        anim->Rebind();
        anim->Play(kShowState, 0, 0);
        anim->Advance(0);
    }
    if (label) label->SetText(Localization::Current().Lookup(NameKey(type)));
    _pendingHide.Schedule(kShowTime, Clock::Scaled, [this] { Owner().SetActive(false); });
}

}  // namespace lf
