/*
 * Holds what the shootable and fixed sides share: moving and resizing the pane, drawing its label
 * and connecting to the hit box. The label's size depends on both text and width, so SetPaneWidth
 * and ShowLabel each fit it again. Null lines are skipped throughout.
 */
#include "level/gates/GateSidePane.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "level/gates/GateHitBox.h"
#include "level/gates/GateLabelFit.h"
#include "level/gates/ShootableGate.h"

namespace lf {

void GateSidePane::SetLinesWidth(float width) {
    for (const Ref<SpriteRenderer>& line : lines)
        if (SpriteRenderer* shown = line.Get()) shown->size = {width, ShootableGate::kLineHeight};
}

void GateSidePane::SetPositionX(float x) {
    Vec3 position = TF().LocalPosition();
    position.x = x;
    TF().SetLocalPosition(position);
}

void GateSidePane::SetColliderWidth(float width) {
    // Height and depth stay as the collider has them.
    const Vec3 size = boxCollider->Size();
    boxCollider->SetSize({width, size.y, size.z});
}

void GateSidePane::SetPaneWidth(float width) {
    sprite->size.x = width;
    FitGateLabel(*amountText, width, labelSize);
    SetLinesWidth(width);
}

void GateSidePane::ShowLabel(std::string label, bool negative) {
    amountText->SetText(std::move(label));
    FitGateLabel(*amountText, sprite->size.x, labelSize);
    const Color color = negative ? negativeColor : positiveColor;
    sprite->color = color;
    // Lines follow the pane's colour but keep their own fixed alpha.
    for (const Ref<SpriteRenderer>& line : lines)
        if (SpriteRenderer* shown = line.Get()) shown->color = {color.r, color.g, color.b, ShootableGate::kLineAlpha};
}

void GateSidePane::Subscribe() {
    // A reused side is initialised again; dropping the old connection first keeps one shot from
    // being heard twice.
    Unsubscribe();
    gateHitBox->Listen(this);
}

void GateSidePane::Unsubscribe() {
    // Tolerates a hit box that is gone, while Subscribe needs one.
    if (GateHitBox* box = gateHitBox.Get()) box->Unlisten(this);
}

}  // namespace lf
