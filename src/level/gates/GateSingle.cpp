/*
 * Fills in the whole-number rules that ShootableGate calls back into while it arms, takes shots
 * and lets the squad pass. Arm picks the hit points and writes the label from the value at once,
 * so SetData stores the value and its maximum first.
 */
#include "level/gates/GateSingle.h"

#include <fmt/format.h>
#include <algorithm>

#include "level/map/GameThemeController.h"
#include "run/squad/CrowdManager.h"

namespace lf {

void GateSingle::SetData(const GateData& data) {
    if (data.values.empty()) return Skip();
    _data = data;
    value = data.values[0];
    maxValue = data.maxValue;
    Arm(data.slot, data.pos, data.rot, data.scale, data.gateConfigs);
}

// A gate at -1 steps to 0, which FormatLabel writes as "+0" and IsPositive counts as positive.
void GateSingle::StepValue() { value = std::min(value + 1, maxValue); }

std::string GateSingle::FormatLabel() const {
    return value >= 0 ? fmt::format("+{}", value) : fmt::format("{}", value);
}

void GateSingle::ChangeSquad() {
    CrowdManager& crowd = CrowdManager::Instance();
    if (value < 0) {
        crowd.RemoveMany(-value, DefeatCause::Gate);
    } else {
        crowd.AddMany(value, true);
    }
}

void GateSingle::TakeThemeColours() {
    GameThemeController& theme = GameThemeController::Instance();
    negativeColor = theme.GetGateColorNegative();
    positiveColor = theme.GetGateColorPositive();
    positiveMaterial = theme.GetPillarGatePositiveMaterial();
    negativeMaterial = theme.GetPillarGateNegativeMaterial();
}

}  // namespace lf
