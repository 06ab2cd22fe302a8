/*
 * Supplies the multiplier's side of a shootable gate: how the value steps, reads, colours the gate
 * and changes the squad. SetData copies the value, step and cap from the record before it arms the
 * gate.
 */
#include "level/gates/GateMulti.h"

#include <algorithm>

#include "engine/data/NumberFormat.h"
#include "level/gates/GateSquadChange.h"
#include "level/map/ConstValue.h"
#include "level/map/GameThemeController.h"

namespace lf {

void GateMulti::SetData(const GateMultiData& data) {
    _data = data;
    multiplier = data.value;
    perHitStep = data.incValue;
    maxMultiplier = data.maxValue;
    displayDecimals = data.displayDecimals;
    Arm(data.slot, data.pos, data.rot, data.scale, data.gateConfigs);
}

void GateMulti::StepValue() {
    // From 1.45 with step 0.1 and cap 1.5 this gives 1.5. The inner max keeps the upper bound from
    // dropping below the lower one, which std::clamp does not allow.
    multiplier = std::clamp(multiplier + perHitStep, minMultiplier, std::max(minMultiplier, maxMultiplier));
}

std::string GateMulti::FormatLabel() const {
    return std::string(ConstValue::Multi) +
           FormatFixed(multiplier, std::clamp(displayDecimals, 0, kMaxDisplayDecimals));
}

void GateMulti::ChangeSquad() { ApplySquadChange(MultiGateChange(multiplier, CurrentSquadSize())); }

void GateMulti::TakeThemeColours() {
    GameThemeController& theme = GameThemeController::Instance();
    negativeColor = theme.GetGateColorNegative();
    positiveColor = theme.GetGateMultiColorPositive();
    positiveMaterial = theme.GetPillarGateMultiPositiveMaterial();
    negativeMaterial = theme.GetPillarGateNegativeMaterial();
}

}  // namespace lf
