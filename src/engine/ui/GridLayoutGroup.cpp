/*
 * Sizes and places a grid in two passes that must agree on the number of columns. The horizontal
 * pass reports widths from the column count alone; the vertical one reads the width the rectangle
 * has by then and derives the rows from it. Arranging repeats the same calculation for the axis at
 * hand.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace lf {

int GridLayoutGroup::ColumnsFor(float width, size_t count) const {
    if (columns > 0) return columns;
    const float inner = width - padding.Along(0);
    // One more spacing in the width pays for the gap the last cell lacks: 320 wide, cells of 100
    // and spacing 10 give 330 / 110 = 3. The small addend keeps rounding from losing a column that
    // just fits.
    const int fit = int(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    // At least one column even for no children, since callers divide by the result.
    return std::clamp(fit, 1, std::max(1, int(count)));
}

void GridLayoutGroup::CalculateAlong(RectTransform::Axis axis, std::span<RectTransform* const> children) {
    const size_t count = children.size();
    auto extent = [&](int cells, int along) {
        return cells <= 0 ? 0.0f : float(cells) * cellSize[along] + float(cells - 1) * spacing[along];
    };
    if (axis == RectTransform::Horizontal) {
        const int minColumns = columns > 0 ? columns : 1;
        // Without a fixed count the preferred grid is nearly square: 5 children ask for 3 columns.
        const int preferredColumns = columns > 0 ? columns : int(std::ceil(std::sqrt(double(count))));
        _sizes[0] = {extent(count ? minColumns : 0, 0) + padding.Along(0),
                     extent(count ? preferredColumns : 0, 0) + padding.Along(0), 0};
        return;
    }
    const int cols = ColumnsFor(RectTf().Size().x, count);
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = int((count + size_t(cols) - 1) / size_t(cols));
    const float height = extent(rows, 1) + padding.Along(1);
    _sizes[1] = {height, height, 0};
}

void GridLayoutGroup::ArrangeAlong(RectTransform::Axis axis, std::span<RectTransform* const> children) {
    const size_t count = children.size();
    if (count == 0) return;
    const Vec2 size = RectTf().Size();
    const int cols = ColumnsFor(size.x, count);
    const int rows = int((count + size_t(cols) - 1) / size_t(cols));
    // A fixed count may exceed the children; only the columns in use are aligned.
    const int usedCols = std::min<int>(cols, int(count));
    const float blockWidth = float(usedCols) * cellSize.x + float(usedCols - 1) * spacing.x;
    const float blockHeight = float(rows) * cellSize.y + float(rows - 1) * spacing.y;
    const float startX =
        padding.left + (size.x - padding.Along(0) - blockWidth) * AlignmentAlong(RectTransform::Horizontal);
    const float startY =
        padding.top + (size.y - padding.Along(1) - blockHeight) * AlignmentAlong(RectTransform::Vertical);
    for (size_t i = 0; i < count; ++i) {
        const int column = int(i % size_t(cols)), row = int(i / size_t(cols));
        if (axis == RectTransform::Horizontal) {
            PlaceChild(*children[i], axis, startX + float(column) * (cellSize.x + spacing.x), cellSize.x);
        } else {
            PlaceChild(*children[i], axis, startY + float(row) * (cellSize.y + spacing.y), cellSize.y);
        }
    }
}

}  // namespace lf
