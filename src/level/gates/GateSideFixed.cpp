/*
 * Shows a record's fixed value on a pane and applies it to the squad on passing. Init takes the
 * theme colours before SetText, which paints the pane with them, and subscribes last.
 */
#include "level/gates/GateSideFixed.h"

#include <string>

#include "engine/data/NumberFormat.h"
#include "level/gates/GateSquadChange.h"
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

// A plain 0 is not positive here, while SetText gives it the positive sign and colour.
bool GateSideFixed::PositiveForPillars() const { return _data.isMulti ? _data.value >= 1 : _data.value > 0; }

void GateSideFixed::OnTriggerPlayer() {
    ApplySquadChange(FixedSideChange(_data.isMulti, _data.value, CurrentSquadSize()));
    onCollisionPlayer.Invoke();
    Owner().SetActive(false);
}

void GateSideFixed::SetData(float posX, float sizeX) {
    SetPositionX(posX);
    SetColliderWidth(sizeX);
    SetPaneWidth(sizeX);
}

void GateSideFixed::SetText() {
    std::string label = FormatShortest(_data.value);
    if (_data.isMulti) {
        label = std::string(ConstValue::Multi) + label;
    } else if (_data.value >= 0) {
        // A negative plain value already has its minus from the formatting, so only 0 and up get a
        // sign added.
        label = std::string(ConstValue::Positive) + label;
    }
    ShowLabel(std::move(label), _data.isMulti ? _data.value < 1 : _data.value < 0);
}

}  // namespace lf
