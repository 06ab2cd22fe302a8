#pragma once
// A gate of one whole number across its lane: passing it adds that many soldiers, or takes them when it is
// negative. Shots step the number up by one each time they wear down its hit points, up to its maximum; a
// negative gate climbs toward zero and past it.
#include <cstdint>

#include "level/gates/ShootableGate.h"
#include "level/records/GateData.h"

namespace lf {

class GateSingle : public ShootableGate {
public:
    int32_t value = 0;
    int32_t maxValue = 0;

    // Places and arms a gate taken from its pool; a record without a value sends it back unarmed.
    void SetData(const GateData& data);

protected:
    ObjectKey PoolKey() const override { return ObjectKey::GateSingle; }
    float ConfigValue() const override { return static_cast<float>(value); }
    bool AtMaximum() const override { return value >= maxValue; }
    void StepValue() override;
    std::string FormatLabel() const override;
    bool IsPositive() const override { return value >= 0; }
    void ChangeSquad() override;
    void TakeThemeColours() override;

private:
    GateData _data;
};

}  // namespace lf
