#pragma once
// Places children in cells of one size, row by row from the upper left, with a fixed number of columns or as
// many as the width holds. The block of cells is placed by the child alignment.
#include "engine/ui/LayoutGroup.h"

namespace lf {

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 0;  // 0: as many as fit the width

    void CalculateAlong(RectTransform::Axis axis, std::span<RectTransform* const> children) override;
    void ArrangeAlong(RectTransform::Axis axis, std::span<RectTransform* const> children) override;

    int ColumnsFor(float width, size_t count) const;
};

}  // namespace lf
