#pragma once
// A bar in the world that shows a share of something by how much of its width is filled: a boss's hit points.
// The fill grows from the bar's left end and the empty part from its right end; they meet and never overlap, so
// that the bar reads the same whatever order the two are drawn in.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class SpriteRenderer;

class HpFill : public Component {
public:
    Ref<SpriteRenderer> fill;
    Ref<SpriteRenderer> empty;
    float width = 2;  // metres of the full bar

    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

private:
    float _fillAmount = 1;
};

}  // namespace lf
