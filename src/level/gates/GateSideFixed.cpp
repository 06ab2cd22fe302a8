#include "level/gates/GateSideFixed.h"

#include <string>

#include "engine/data/NumberFormat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "level/gates/GateHitBox.h"
#include "level/gates/GateLabelFit.h"
#include "level/gates/GateSquadChange.h"
#include "level/gates/ShootableGate.h"
#include "level/map/ConstValue.h"
#include "level/map/GameThemeController.h"

namespace lf {

void GateSideFixed::Init(const GateFixedSide& data) {
    _data = data;
    GameThemeController& theme = GameThemeController::Instance();
    negativeColor = theme.GetGateFixedColorNegative();
    positiveColor = theme.GetGateFixedColorPositive();
    SetText();
    Subscribe();
}

bool GateSideFixed::PositiveForPillars() const { return _data.isMulti ? _data.value >= 1 : _data.value > 0; }

void GateSideFixed::OnHit(float) {}

void GateSideFixed::OnTriggerPlayer() {
    ApplySquadChange(FixedSideChange(_data.isMulti, _data.value, CurrentSquadSize()));
    onCollisionPlayer.Invoke();
    Owner().SetActive(false);
}

void GateSideFixed::SetData(float posX, float sizeX) {
    Vec3 position = TF().LocalPosition();
    position.x = posX;
    TF().SetLocalPosition(position);
    const Vec3 size = boxCollider->Size();
    boxCollider->SetSize({sizeX, size.y, size.z});
    sprite->size.x = sizeX;
    FitGateLabel(*amountText, sizeX, labelSize);
    SetLinesWidth(sizeX);
}

void GateSideFixed::SetLinesWidth(float width) {
    for (const Ref<SpriteRenderer>& line : lines)
        if (SpriteRenderer* shown = line.Get()) shown->size = {width, ShootableGate::kLineHeight};
}

void GateSideFixed::SetText() {
    std::string label = FormatShortest(_data.value);
    if (_data.isMulti) {
        label = std::string(ConstValue::Multi) + label;
    } else if (_data.value >= 0) {
        label = std::string(ConstValue::Positive) + label;
    }
    amountText->SetText(std::move(label));
    FitGateLabel(*amountText, sprite->size.x, labelSize);
    const bool negative = _data.isMulti ? _data.value < 1 : _data.value < 0;
    const Color color = negative ? negativeColor : positiveColor;
    sprite->color = color;
    for (const Ref<SpriteRenderer>& line : lines)
        if (SpriteRenderer* shown = line.Get()) shown->color = {color.r, color.g, color.b, ShootableGate::kLineAlpha};
}

void GateSideFixed::OnDisable() { Unsubscribe(); }

void GateSideFixed::Subscribe() {
    Unsubscribe();
    gateHitBox->onHit.Connect(this, &GateSideFixed::OnHit);
    gateHitBox->onTriggerPlayer.Connect(this, &GateSideFixed::OnTriggerPlayer);
}

void GateSideFixed::Unsubscribe() {
    if (GateHitBox* box = gateHitBox.Get()) {
        box->onHit.Disconnect(this, &GateSideFixed::OnHit);
        box->onTriggerPlayer.Disconnect(this, &GateSideFixed::OnTriggerPlayer);
    }
}

}  // namespace lf
