#include "screens/upgrades/UpRevenuePanel.h"

#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/upgrades/UpgradeDefineSO.h"

namespace lf {

std::string UpRevenuePanel::GetRevenueText(bool start) const {
    return RevenueMultiplierText(RevenueMultiplierTenths(start));
}

void UpRevenuePanel::SetUp() {
    if (scaleTrans) scaleTrans->SetLocalScale(Vec3(0));
    if (revenueText) revenueText->SetText(GetRevenueText(true));
    Show();
    Action().Forget();
}

Task<> UpRevenuePanel::Action() {
    // The panel may be closed from outside meanwhile: its tweens die with it, and the steps stop quietly.
    try {
        RectTransform& scale = *scaleTrans;
        RectTransform& turn = *rotateTrans;
        co_await Tween::LocalScale(scale, 1.15f, 0.4s).SetLink(scale.Owner());
        co_await Tween::LocalScale(scale, 1.0f, 0.1s).SetLink(scale.Owner());
        co_await Delay(500ms);
        co_await Tween::FromTo(turn.LocalEulerAngles().y, 270.0f, 0.75s, [&turn](float y) {
            turn.SetLocalEulerAngles({0, y, 0});
        }).SetLink(turn.Owner());
        if (revenueText) revenueText->SetText(GetRevenueText(false));
        co_await Tween::FromTo(270.0f, 360.0f, 0.25s, [&turn](float y) {
            turn.SetLocalEulerAngles({0, y, 0});
        }).SetLink(turn.Owner());
        co_await Delay(500ms);
        co_await Tween::LocalScale(scale, 1.15f, 0.1s).SetLink(scale.Owner());
        co_await Tween::LocalScale(scale, 0.0f, 0.4s).SetLink(scale.Owner());
        co_await Delay(200ms);
        Close();
    } catch (const OperationCanceled&) {
    }
}

}  // namespace lf
