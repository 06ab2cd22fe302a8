/*
 * Splits the bar's width between two sprites: 0.25 of 2 metres gives 0.5 filled and 1.5 empty.
 */
#include "level/bosses/HpFill.h"

#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"

namespace lf {

void HpFill::SetFillAmount(float amount) {
    _fillAmount = Clamp01(amount);
    if (SpriteRenderer* sprite = fill.Get()) sprite->size.x = width * _fillAmount;
    if (SpriteRenderer* sprite = empty.Get()) sprite->size.x = width * (1 - _fillAmount);
}

}  // namespace lf
