/*
 * Carries a gate from its pool through shooting to the squad's pass and back. Arm stores the
 * configs and width that later steps read, then shows the first label. Shots drain the hit points
 * in OnHit, which steps the value, loads the config of the new value and pulses the label. The
 * first pass of the squad applies the change and releases the gate.
 */
#include "level/gates/ShootableGate.h"

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "foundation/pools/PoolManager.h"
#include "level/gates/GateConfigHelper.h"
#include "level/gates/GateHitBox.h"
#include "level/gates/GateLabelFit.h"
#include "level/gates/GateLabelPulse.h"

namespace lf {

const std::string& ShootableGate::LabelText() const { return valueText->Text(); }

void ShootableGate::Arm(float slot, Vec3 pos, Vec3 rot, Vec3 scale, const std::vector<GateConfig>& configs) {
    Subscribe();
    _width = laneWidth * slot / 3;
    _gateConfigs = configs;
    LayOut();
    TF().SetPosition(pos);
    TF().SetLocalEulerAngles(rot);
    TF().SetLocalScale(scale);
    _timeNextHit = Time::TimeSinceStart();
    ApplyConfigByValue(ConfigValue());
    TakeThemeColours();
    // Forces ShowValue to paint again, since the theme's colours may differ even if the sign is
    // the same as in the last use.
    _colorState = -1;
    SetText(false).Forget();
}

void ShootableGate::Skip() {
    Unsubscribe();
    PoolManager::Instance().Release(PoolKey(), &Owner());
}

void ShootableGate::LayOut() {
    const float half = _width / 2;
    leftPillar->SetLocalPosition({-half, leftPillar->LocalPosition().y, 0});
    rightPillar->SetLocalPosition({half, rightPillar->LocalPosition().y, 0});
    sprite->size.x = _width;
    FitGateLabel(*valueText, _width, labelSize);
    for (const Ref<SpriteRenderer>& line : lines) line->size = {_width, kLineHeight};
    const Vec3 box = boxCollider->Size();
    boxCollider->SetSize({_width, box.y, box.z});
}

void ShootableGate::ApplyConfigByValue(float currentValue) {
    GateConfigHelper::TryGetConfig(_gateConfigs, currentValue, _coolDown, _hp);
    _maxHp = _hp;
}

void ShootableGate::OnHit(float damage) {
    // Shots during the cooldown or at the maximum are lost, not saved up. Damage past zero is not
    // carried over either: with 3 hit points left, a hit of 10 makes one step.
    if (_timeNextHit > Time::TimeSinceStart() || AtMaximum()) return;
    _hp -= damage;
    if (_hp > 0) return;
    StepValue();
    ApplyConfigByValue(ConfigValue());
    _timeNextHit = Time::TimeSinceStart() + _coolDown;
    SetText(true).Forget();
}

void ShootableGate::OnTriggerPlayer() {
    // Disconnected before the squad changes, so that further contacts with the hit box cannot
    // apply the number again.
    gateHitBox->onTriggerPlayer.Disconnect(this, &ShootableGate::OnTriggerPlayer);
    ChangeSquad();
    PoolManager::Instance().Release(PoolKey(), &Owner());
}

Task<> ShootableGate::SetText(bool anim) {
    Transform& label = valueText->Tf();
    // A swell that reports false ends this call before the text is written. The value has already
    // stepped, and ShowValue reads it afresh, so a later call writes the latest number.
    if (anim && !co_await GateLabelPulse::Swell(_scaleMotion, label)) co_return;
    ShowValue();
    if (anim) co_await GateLabelPulse::Settle(_scaleMotion, label);
}

void ShootableGate::ShowValue() {
    valueText->SetText(FormatLabel());
    // A step can change the label's length, as from "+9" to "+10", so it is fitted again each
    // time.
    FitGateLabel(*valueText, _width, labelSize);
    const int state = IsPositive() ? 1 : 0;
    if (state != _colorState) ApplyColorState(state);
}

void ShootableGate::ApplyColorState(int state) {
    _colorState = state;
    const Color color = state == 1 ? positiveColor : negativeColor;
    sprite->color = color;
    for (const Ref<SpriteRenderer>& line : lines) line->color = {color.r, color.g, color.b, kLineAlpha};
    const MaterialRef& material = state == 1 ? positiveMaterial : negativeMaterial;
    leftMesh->SetSharedMaterial(material);
    rightMesh->SetSharedMaterial(material);
}

void ShootableGate::OnDisable() {
    GateLabelPulse::Stop(_scaleMotion, valueText.Get());
    Unsubscribe();
}

void ShootableGate::Subscribe() {
    // Keeps repeated arming from registering this gate twice with its hit box.
    Unsubscribe();
    gateHitBox->Listen(this);
}

void ShootableGate::Unsubscribe() {
    if (GateHitBox* box = gateHitBox.Get()) box->Unlisten(this);
}

}  // namespace lf
