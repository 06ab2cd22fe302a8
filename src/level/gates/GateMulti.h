#pragma once
// A gate that multiplies the squad: X1.5 makes 10 soldiers 15, X0.5 makes them 5. Shots raise the multiplier
// by its step each time they wear down its hit points, up to its maximum.
#include <cstdint>

#include "level/gates/ShootableGate.h"
#include "level/records/GateMultiData.h"

namespace lf {

class GateMulti : public ShootableGate {
public:
    static constexpr int kMaxDisplayDecimals = 6;

    float multiplier = 1;
    float perHitStep = 0.1f;
    float minMultiplier = 0.1f;  // the template's; records do not set it
    float maxMultiplier = 1;
    int32_t displayDecimals = 1;

    void SetData(const GateMultiData& data);

protected:
    ObjectKey PoolKey() const override { return ObjectKey::GateMulti; }
    float ConfigValue() const override { return multiplier; }
    bool AtMaximum() const override { return multiplier >= maxMultiplier; }
    void StepValue() override;
    std::string FormatLabel() const override;
    bool IsPositive() const override { return multiplier >= 1; }
    void ChangeSquad() override;
    void TakeThemeColours() override;

private:
    GateMultiData _data;
};

}  // namespace lf
