#pragma once
// One shootable side of a split gate. Its width is a number of segments of the gate; when shots wear down its
// hit points its magnitude grows by one (a negative side grows more negative) and its gate hands it a segment
// of each neighbour, which also lose a point. Passing it adds or takes its magnitude.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Tween.h"
#include "level/gates/GateSidePane.h"
#include "level/records/GateData.h"

namespace lf {

class GateSide : public GateSidePane {
public:
    int32_t absValue = 0;
    bool isNegative = false;
    float maxHp = 1, currentHp = 1;
    int32_t amountSegment = 1;
    int32_t maxValue = 0;  // the cap of absValue under fire
    std::function<void()> onValueChange;

    int32_t CurrentSignedValue() const { return isNegative ? -absValue : absValue; }
    bool CanChangeValue() const { return _canChangeValue; }
    void SetCanChangeValue(bool canChange) { _canChangeValue = canChange; }
    float CoolDown() const { return _coolDown; }
    double TimeHit() const { return _timeHit; }
    void SetTimeHit(double timeHit) { _timeHit = timeHit; }

    void Init(int32_t value, int32_t maxValue, int32_t amountSegment, const std::vector<GateConfig>& gateConfigs,
              std::function<void()> onValueChange);
    void OnHit(float damage) override;
    void OnTriggerPlayer() override;

    // Takes `change` from the magnitude, which stays at least 1.
    void SubValue(int32_t change);
    void ChangeSegment(int32_t change);
    // Moves to `posX` and takes the width `sizeX`, at once or over `duration` seconds.
    void SetData(float posX, float sizeX, float duration);
    void SetData(float posX, float sizeX) { SetData(posX, sizeX, _coolDown); }
    void CancelSetDataMotion();
    Task<> SetText(bool anim);
    void ApplyConfigByValue(float currentValue);

private:
    void OnDisable() override;

    void ShowValue();

    bool _canChangeValue = true;
    double _timeHit = 0;  // game time before which hits are ignored
    float _coolDown = 0;
    std::vector<GateConfig> _gateConfigs;
    Tween _scaleMotion, _posMotion, _colliderSizeMotion, _spriteSizeMotion;
};

}  // namespace lf
