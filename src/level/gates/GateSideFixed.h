#pragma once
// One side of a fixed gate: a plain number or a multiplier that shots cannot change. It still stops them,
// with the hit box's burst and sound. Passing it changes the squad by its value, fractions cut off.
#include "level/gates/GateSidePane.h"
#include "level/records/GateFixedData.h"

namespace lf {

class GateSideFixed : public GateSidePane {
public:
    void Init(const GateFixedSide& data);
    void OnHit(float) override {}
    void OnTriggerPlayer() override;
    void SetData(float posX, float sizeX);
    void SetText();

    const GateFixedSide& Data() const { return _data; }
    // Whether its pillars take the positive material: a multiplier from 1 up, a plain value above 0.
    bool PositiveForPillars() const;

private:
    GateFixedSide _data;
};

}  // namespace lf
