#pragma once
// The base of components that place and size the children of their object. The layout pass asks a group for
// its sizes along an axis (from its children's) and then has it arrange its children along that axis, first
// horizontally for the whole tree, then vertically.
#include <span>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Rect2.h"

namespace lf {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
    float Start(int axis) const { return axis == 0 ? left : top; }
};

class LayoutGroup : public Component, public ILayoutElement {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    LayoutSizes SizesAlong(RectTransform::Axis axis) override { return _sizes[axis]; }
    RectTransform& RectTf() const;

    // Called by the layout pass with the children that take part: active, with a RectTransform, not ignored.
    virtual void CalculateAlong(RectTransform::Axis axis, std::span<RectTransform* const> children) = 0;
    virtual void ArrangeAlong(RectTransform::Axis axis, std::span<RectTransform* const> children) = 0;

    // Whether the children (which, their order, their activity) differ from the last time this was asked.
    bool ChildrenChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Anchors a child to this rectangle's upper left and puts its near edge `position` from this rectangle's left
    // (or top) edge, with `size` (a negative size keeps the child's own).
    static void PlaceChild(RectTransform& child, RectTransform::Axis axis, float position, float size);
    // The fraction of the leftover room that goes before the children along `axis`.
    float AlignmentAlong(RectTransform::Axis axis) const;

    LayoutSizes _sizes[2];

private:
    uint64_t _childrenSignature = 0;
};

}  // namespace lf
