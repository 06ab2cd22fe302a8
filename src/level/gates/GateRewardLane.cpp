/*
 * Shows one reward value and applies it when the squad touches the gate. SetData stores the value
 * and redraws label, pillars and sprites from it; OnTriggerEnter later reads the same stored
 * value, changes the squad and releases the gate to its pool.
 */
#include "level/gates/GateRewardLane.h"

#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/data/NumberFormat.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "foundation/pools/PoolManager.h"
#include "level/gates/GateLabelFit.h"
#include "level/gates/GateSquadChange.h"
#include "level/map/ConstValue.h"

namespace lf {

void GateRewardLane::SetData(bool isMulti, float value) {
    _isMulti = isMulti;
    _value = value;
    Refresh();
}

// Unlike GateHitBox::OnHit, this neither bursts the projectile nor plays a sound.
bool GateRewardLane::OnHit(Projectile&) { return true; }

// A multiplier of exactly 1 and a plain 0 both count as positive.
bool GateRewardLane::IsNegative() const { return _isMulti ? _value < 1 : _value < 0; }

void GateRewardLane::Refresh() {
    std::string label;
    if (_isMulti) {
        label = std::string(ConstValue::Multi) + FormatShortest(_value);
    } else {
        // The prefix carries the sign, so the number is printed from its magnitude, cut to a
        // whole: -3.7 shows as 3 behind the negative sign.
        label = std::string(_value < 0 ? ConstValue::Negative : ConstValue::Positive) +
                std::to_string(TruncToInt(std::fabs(_value)));
    }
    valueText->SetText(std::move(label));
    // Must follow SetText, since the fit depends on the current text; the first sprite's width
    // stands for the pane's.
    if (!sprites.empty()) FitGateLabel(*valueText, sprites[0]->size.x, labelSize);
    const bool negative = IsNegative();
    const MaterialRef& material = negative ? negativeMaterial : positiveMaterial;
    leftPillar->SetSharedMaterial(material);
    rightPillar->SetSharedMaterial(material);
    for (const Ref<SpriteRenderer>& sprite : sprites) sprite->color = negative ? negativeColor : positiveColor;
}

void GateRewardLane::OnTriggerEnter(Collider& other) {
    // At negative z the gate has already gone past the squad.
    if (Tf().Position().z < 0) return;
    if (!other.CompareTag(ConstValue::MainPlayerTag)) return;
    ApplySquadChange(RewardGateChange(_isMulti, _value, CurrentSquadSize()));
    PoolManager::Instance().Release(ObjectKey::GateRewardLane, &Owner());
}

}  // namespace lf
