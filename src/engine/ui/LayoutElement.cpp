/*
 * Picks the width or height values for the axis; negative ones pass through unchanged.
 */
#include "engine/ui/LayoutElement.h"

namespace lf {

LayoutSizes LayoutElement::SizesAlong(RectTransform::Axis axis) {
    const bool x = axis == RectTransform::Horizontal;
    return {x ? minWidth : minHeight, x ? preferredWidth : preferredHeight, x ? flexibleWidth : flexibleHeight};
}

}  // namespace lf
