#pragma once
// Recomputes the layout of one UI tree: for each axis, horizontal first, the sizes that every object reports
// are gathered from the leaves up, then fitters size their objects and groups arrange their children from the
// root down. Widths are thus known before heights are asked, so wrapped text reports its height.
#include "engine/ui/RectTransform.h"

namespace lf {

class LayoutPass {
public:
    static void Run(RectTransform& root);

    // The sizes an object reported in the current pass: the largest of its layout components', where a
    // LayoutElement's values win.
    static LayoutSizes SizesOf(const RectTransform& rect, RectTransform::Axis axis) { return rect._layoutSizes[axis]; }
    // Whether a change of this object's content can change a layout (it sits in a group or has a fitter).
    static bool TakesPartInLayout(const RectTransform& rect);

private:
    static void Calculate(RectTransform& rect, RectTransform::Axis axis);
    static void Arrange(RectTransform& rect, RectTransform::Axis axis);
};

}  // namespace lf
