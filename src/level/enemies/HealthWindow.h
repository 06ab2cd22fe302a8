#pragma once
// An enemy's health bar: a fill that slides to each new value and hides at full health and at none. The fill
// is a transform scaled along x from its left edge.
#include "engine/scene/Component.h"

namespace lf {

class HealthWindow : public Component {
public:
    static constexpr float kHiddenMargin = 0.01f;  // of the bar, from either end

    Ref<Transform> fill;
    float max = 1;  // kept for the designers; the bar reads the fraction it is given

    void Init();
    // Slides to `percentage` (0 to 1) over `seconds`; hides the bar near either end.
    void SetPercentage(float percentage, float seconds);
    bool IsFullOrDes() const;
    float FillAmount() const;

private:
    void LateUpdate() override;
    void OnDisable() override;
    void SetFillAmount(float amount);

    float _fill = -1;  // the target; -1 before the first
    float _from = 0;
    float _duration = 0;  // seconds
    float _elapsed = 0;   // seconds
};

}  // namespace lf
