#pragma once
// Lines children up in a row (HorizontalLayoutGroup, left to right) or a column (VerticalLayoutGroup, top to
// bottom), `spacing` apart. Where it controls a child's size along an axis it gives the child at least its
// minimum, then up to its preferred size as room allows, then shares what is left by flexible size; children
// that do not fill the room are placed by the child alignment.
#include "engine/ui/LayoutGroup.h"

namespace lf {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false, controlChildHeight = false;
    bool expandChildWidth = false, expandChildHeight = false;  // count children as flexible along the axis

    void CalculateAlong(RectTransform::Axis axis, std::span<RectTransform* const> children) override;
    void ArrangeAlong(RectTransform::Axis axis, std::span<RectTransform* const> children) override;

protected:
    explicit LinearLayoutGroup(RectTransform::Axis mainAxis) : _mainAxis(mainAxis) {}

private:
    LayoutSizes ChildSizes(const RectTransform& child, RectTransform::Axis axis) const;
    bool Controls(RectTransform::Axis axis) const { return axis == 0 ? controlChildWidth : controlChildHeight; }
    bool Expands(RectTransform::Axis axis) const { return axis == 0 ? expandChildWidth : expandChildHeight; }

    RectTransform::Axis _mainAxis;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(RectTransform::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(RectTransform::Vertical) {}
};

}  // namespace lf
