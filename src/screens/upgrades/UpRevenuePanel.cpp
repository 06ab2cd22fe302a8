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
    const auto alive = [this] { return scaleTrans && rotateTrans; };
    const auto scaleTo = [this](float to, Seconds time) {
        return Tween::LocalScale(*scaleTrans, to, time).SetLink(scaleTrans->Owner());
    };
    // Angles as numbers of their own: read back, 270 degrees would come out as -90.
    const auto turnTo = [this](float from, float to, Seconds time) {
        RectTransform* turn = rotateTrans.Get();
        return Tween::FromTo(from, to, time, [turn](float y) { turn->SetLocalEulerAngles({0, y, 0}); })
            .SetLink(turn->Owner());
    };
    try {
        if (!alive()) co_return;
        co_await scaleTo(1.15f, 0.4s);
        co_await scaleTo(1.0f, 0.1s);
        co_await Delay(500ms);
        if (!alive()) co_return;
        co_await turnTo(rotateTrans->LocalEulerAngles().y, 270.0f, 0.75s);
        if (revenueText) revenueText->SetText(GetRevenueText(false));
        co_await turnTo(270.0f, 360.0f, 0.25s);
        co_await Delay(500ms);
        if (!alive()) co_return;
        co_await scaleTo(1.15f, 0.1s);
        co_await scaleTo(0.0f, 0.4s);
        co_await Delay(200ms);
        Close();
    } catch (const OperationCanceled&) {
    }
}

}  // namespace lf
