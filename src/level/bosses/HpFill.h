#pragma once
// A bar in the world that shows a share of something by how much of its width is filled: a boss's hit points.
// The fill sprite grows from the bar's left end.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class SpriteRenderer;

class HpFill : public Component {
public:
    Ref<SpriteRenderer> fill;
    float width = 2;  // metres of the full bar

    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

private:
    float _fillAmount = 1;
};

}  // namespace lf
