/*
 * Keeps a side's value as a magnitude and a sign, and lets shots raise the magnitude one step at a
 * time. Each hit lowers currentHp; when that runs out, the value grows, the config for the new
 * value refills the hit points and sets the cooldown, the gate is told, and the label pulses. Hits
 * during the cooldown, at the cap or while changes are switched off are dropped. Width and
 * position move separately through SetData, whose tweens are replaced by each new call.
 */
#include "level/gates/GateSide.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "level/gates/GateConfigHelper.h"
#include "level/gates/GateLabelPulse.h"
#include "level/gates/GateSquadChange.h"
#include "level/map/ConstValue.h"
#include "level/map/GameThemeController.h"

namespace lf {

void GateSide::Init(int32_t value, int32_t maxValueCap, int32_t segments, const std::vector<GateConfig>& gateConfigs,
                    std::function<void()> onChange) {
    maxValue = maxValueCap;
    amountSegment = segments;
    absValue = value < 0 ? -value : value;
    isNegative = value < 0;
    // OnHit turns away only times later than now, so the side can be shot at once.
    _timeHit = Time::TimeSinceStart();
    onValueChange = std::move(onChange);
    _gateConfigs = gateConfigs;
    _canChangeValue = true;
    GameThemeController& theme = GameThemeController::Instance();
    negativeColor = theme.GetGateColorNegative();
    positiveColor = theme.GetGateColorPositive();
    // Needs the magnitude, sign and configs set above, because the table is looked up by signed
    // value.
    ApplyConfigByValue(static_cast<float>(CurrentSignedValue()));
    SetText(false).Forget();
    Subscribe();
}

void GateSide::ApplyConfigByValue(float currentValue) {
    // The result can be ignored: without configs the outputs are cooldown 0 and 1 hit point.
    GateConfigHelper::TryGetConfig(_gateConfigs, currentValue, _coolDown, maxHp);
    currentHp = maxHp;
}

void GateSide::OnHit(float damage) {
    if (_timeHit > Time::TimeSinceStart() || !_canChangeValue || absValue >= maxValue) return;
    currentHp -= damage;
    // Damage beyond the remaining hit points is not carried over: 10 damage against 3 still raises
    // the value by just 1.
    if (currentHp > 0) return;
    absValue = std::min(absValue + 1, maxValue);
    ApplyConfigByValue(static_cast<float>(CurrentSignedValue()));
    // Uses the cooldown of the value just reached, not of the one before: a step from 5 to 6 waits
    // as the config for 6 says.
    _timeHit = Time::TimeSinceStart() + _coolDown;
    if (onValueChange) onValueChange();
    SetText(true).Forget();
}

void GateSide::SubValue(int32_t change) {
    absValue = std::max(absValue - change, 1);
    // This also refills currentHp, so damage already done towards the next step is lost.
    ApplyConfigByValue(static_cast<float>(CurrentSignedValue()));
    SetText(false).Forget();
}

void GateSide::ChangeSegment(int32_t change) { amountSegment = std::max(amountSegment + change, 1); }

void GateSide::OnTriggerPlayer() {
    if (isNegative) {
        ApplySquadChange({.remove = absValue});
    } else {
        ApplySquadChange({.add = absValue});
    }
    onCollisionPlayer.Invoke();
    Owner().SetActive(false);
}

void GateSide::SetData(float posX, float sizeX, float duration) {
    // A slide still running would overwrite the values set below.
    CancelSetDataMotion();
    if (duration <= 0) {
        SetPositionX(posX);
        SetColliderWidth(sizeX);
        SetPaneWidth(sizeX);
        return;
    }
    const Seconds length(duration);
    // Each tween starts from the present state, so a slide that replaces another goes on without a
    // jump.
    _posMotion = Tween::FromTo(TF().LocalPosition().x, posX, length, [this](float x) { SetPositionX(x); });
    _colliderSizeMotion =
        Tween::FromTo(boxCollider->Size().x, sizeX, length, [this](float width) { SetColliderWidth(width); });
    _spriteSizeMotion = Tween::FromTo(sprite->size.x, sizeX, length, [this](float width) { SetPaneWidth(width); });
    // Equal length and linear ease keep position, collider and pane in step.
    for (Tween* motion : {&_posMotion, &_colliderSizeMotion, &_spriteSizeMotion})
        motion->SetEase(Ease::Linear).SetLink(*this);
}

void GateSide::CancelSetDataMotion() {
    _posMotion.Kill();
    _colliderSizeMotion.Kill();
    _spriteSizeMotion.Kill();
}

Task<> GateSide::SetText(bool anim) {
    Transform& label = amountText->Tf();
    // False means a newer pulse or OnDisable ended this one. ShowValue reads absValue when it
    // runs, so the newer pulse shows the latest value.
    if (anim && !co_await GateLabelPulse::Swell(_scaleMotion, label)) co_return;
    ShowValue();
    if (anim) co_await GateLabelPulse::Settle(_scaleMotion, label);
}

void GateSide::ShowValue() {
    ShowLabel(fmt::format("{}{}", isNegative ? ConstValue::Negative : ConstValue::Positive, absValue), isNegative);
}

void GateSide::OnDisable() {
    CancelSetDataMotion();
    GateLabelPulse::Stop(_scaleMotion, amountText.Get());
    GateSidePane::OnDisable();
}

}  // namespace lf
