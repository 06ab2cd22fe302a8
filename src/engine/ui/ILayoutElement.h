#pragma once
// A component that tells the layout pass how large its object would like to be along an axis (0 horizontal,
// 1 vertical). The vertical sizes are asked after the widths have been set, so text can wrap first.
#include "engine/ui/RectTransform.h"

namespace lf {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual LayoutSizes SizesAlong(RectTransform::Axis axis) = 0;
};

}  // namespace lf
