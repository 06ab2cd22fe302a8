/*
 * Intersects two rectangles; ones that only touch, such as 0 to 10 and 10 to 20, count as having
 * nothing in common.
 */
#include "engine/ui/Rect2.h"

#include <algorithm>

namespace lf {

Rect2 Rect2::Intersect(const Rect2& other) const {
    const Vec2 low = glm::max(Min(), other.Min());
    const Vec2 high = glm::min(Max(), other.Max());
    if (high.x <= low.x || high.y <= low.y) return {low.x, low.y, 0, 0};
    return FromMinMax(low, high);
}

}  // namespace lf
