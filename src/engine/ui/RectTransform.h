#pragma once
// The transform of a UI object: a rectangle placed by anchors in its parent's rectangle. Anchors are fractions of
// the parent's rectangle; the pivot is the fraction of the own rectangle that sits at the anchored position; the
// size is the anchors' span plus the size delta. Units are canvas units, y up; the canvas's world space has its
// origin at the canvas's lower left. Move a UI object by its anchored position, not by its local position, which
// the anchors decide.
#include <array>

#include "engine/scene/Transform.h"
#include "engine/ui/Rect2.h"

namespace lf {

class Canvas;

// Minimum, preferred and flexible size of a layout element along one axis.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

class RectTransform : public Transform {
public:
    enum Axis { Horizontal = 0, Vertical = 1 };

    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor);
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size);
    // The lower left and upper right corners relative to the anchors' corners.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 offset);
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);
    // Stretches over the parent's rectangle, inset by the offsets.
    void Stretch(Vec2 offsetMin = {0, 0}, Vec2 offsetMax = {0, 0});
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in the object's own space: its lower left relative to the pivot, and its size.
    Rect2 LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    // Lower left, upper left, upper right, lower right, in canvas units.
    std::array<Vec3, 4> WorldCorners() const;
    // The axis-aligned bounds of the world corners, in canvas units (y up).
    Rect2 CanvasBounds() const;
    // A point of the canvas (y up) in the own space; false when the rectangle is seen edge on.
    bool CanvasToLocal(Vec2 canvasPoint, Vec2& local) const;
    bool ContainsCanvasPoint(Vec2 canvasPoint) const;

    RectTransform* ParentRect() const;
    // The canvas at the root of this UI tree; null when there is none.
    Canvas* RootCanvas() const;
    // Asks for a layout pass of this tree in the coming layout phase.
    void MarkLayoutDirty() const;

protected:
    void Awake() override { Recalculate(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

private:
    friend class Canvas;
    friend class LayoutPass;

    // Places the rectangle in the parent's from the anchors; children follow when the rectangle changed.
    void Recalculate();
    void Changed(bool affectsLayout);
    void EnsureCurrent() const;

    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
    Vec2 _anchoredPosition{0.0f}, _sizeDelta{100.0f};
    Rect2 _rect{-50, -50, 100, 100};
    const Transform* _placedIn = nullptr;  // the parent the rectangle was last placed in
    bool _placing = false;
    LayoutSizes _layoutSizes[2];  // filled by the layout pass
};

}  // namespace lf
