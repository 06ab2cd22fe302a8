#pragma once
// An axis-aligned rectangle of the UI: a corner, a width and a height. Which corner depends on the space it is
// given in: rectangles of RectTransforms run y up from their lower left, those of the draw list y down from their
// upper left.
#include "engine/core/Math.h"

namespace lf {

struct Rect2 {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect2 FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
    }
    bool Empty() const { return width <= 0 || height <= 0; }
    // The common part; empty (zero size) when there is none.
    Rect2 Intersect(const Rect2& other) const;
    bool Overlaps(const Rect2& other) const { return !Intersect(other).Empty(); }

    friend bool operator==(const Rect2&, const Rect2&) = default;
};

// Which of a box's nine points a text or a group of children keeps to.
enum class Alignment : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 at the left, 0.5 at the centre, 1 at the right.
inline float HorizontalFraction(Alignment alignment) { return float(int(alignment) % 3) * 0.5f; }
// 0 at the top, 0.5 in the middle, 1 at the bottom.
inline float VerticalFraction(Alignment alignment) { return float(int(alignment) / 3) * 0.5f; }

}  // namespace lf
