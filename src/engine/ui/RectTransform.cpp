/*
 * Works out a rectangle from anchors, pivot, anchored position and size delta within the parent's
 * rectangle, and passes a changed result down to the children. The setters end in Changed, which
 * recalculates at once and marks the canvas layout dirty unless only the position moved. `_rect`
 * has the pivot as its origin, and the local position places that pivot in the parent. `_placedIn`
 * is the parent the result was computed for; a read under another parent recalculates first.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace lf {

void RectTransform::SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchorMax); }
void RectTransform::SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Changed(true);
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (pivot == _pivot) return;
    _pivot = pivot;
    Changed(true);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (position == _anchoredPosition) return;
    _anchoredPosition = position;
    Changed(false);
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (size == _sizeDelta) return;
    _sizeDelta = size;
    Changed(true);
}

// The offsets are the distances of the lower left and upper right corners from their anchors.
// Along one axis, position 10, size delta 100 and pivot 0.25 give -15 and 85.
Vec2 RectTransform::OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
Vec2 RectTransform::OffsetMax() const { return _anchoredPosition + _sizeDelta * (Vec2(1.0f) - _pivot); }

// Moves the lower left corner and leaves the upper right one. From offsets -15 and 85 with pivot
// 0.25, setting 5 is a change of 20: the size delta goes from 100 to 80 and the position from 10
// to 25, so the upper offset is still 25 + 80 * 0.75 = 85.
void RectTransform::SetOffsetMin(Vec2 offset) {
    const Vec2 change = offset - OffsetMin();
    _sizeDelta -= change;
    _anchoredPosition += change * (Vec2(1.0f) - _pivot);
    Changed(true);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 change = offset - OffsetMax();
    _sizeDelta += change;
    _anchoredPosition += change * _pivot;
    Changed(true);
}

void RectTransform::Stretch(Vec2 offsetMin, Vec2 offsetMax) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = offsetMax - offsetMin;
    _anchoredPosition = offsetMin + _sizeDelta * _pivot;
    Changed(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->LocalRect().Size()[axis] : 0.0f;
    Vec2 delta = _sizeDelta;
    // Solves the size formula of Recalculate for the delta: with a parent of 200 and anchors at 0
    // and 1, a size of 150 needs a delta of -50.
    delta[axis] = size - parentSize * (_anchorMax[axis] - _anchorMin[axis]);
    SetSizeDelta(delta);
}

Rect2 RectTransform::LocalRect() const {
    EnsureCurrent();
    return _rect;
}

// Corners run from the lower left by way of the upper left and upper right to the lower right.
std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect2 r = LocalRect();
    const Mat4& toWorld = LocalToWorld();
    auto corner = [&](float x, float y) { return Vec3(toWorld * Vec4(x, y, 0, 1)); };
    return {corner(r.x, r.y), corner(r.x, r.y + r.height), corner(r.x + r.width, r.y + r.height),
            corner(r.x + r.width, r.y)};
}

// For a rotated rectangle this is the box around it, larger than the rectangle itself.
Rect2 RectTransform::CanvasBounds() const {
    const auto corners = WorldCorners();
    Vec2 low(corners[0]), high(corners[0]);
    for (const Vec3& c : corners) {
        low = glm::min(low, Vec2(c));
        high = glm::max(high, Vec2(c));
    }
    return Rect2::FromMinMax(low, high);
}

bool RectTransform::CanvasToLocal(Vec2 canvasPoint, Vec2& local) const {
    // Only x and y of the canvas count: undo the 2D part of the placement.
    const Mat4& m = LocalToWorld();
    const glm::mat2 linear{Vec2(m[0]), Vec2(m[1])};
    const float det = glm::determinant(linear);
    // A rectangle scaled to nothing along an axis, or turned edge-on, has no inverse; `local` is
    // then left unset and must not be read.
    if (std::abs(det) < 1e-9f) return false;
    local = glm::inverse(linear) * (canvasPoint - Vec2(m[3]));
    return true;
}

bool RectTransform::ContainsCanvasPoint(Vec2 canvasPoint) const {
    Vec2 local;
    return CanvasToLocal(canvasPoint, local) && LocalRect().Contains(local);
}

RectTransform* RectTransform::ParentRect() const { return dynamic_cast<RectTransform*>(Parent()); }

Canvas* RectTransform::RootCanvas() const {
    const RectTransform* root = this;
    while (RectTransform* up = root->ParentRect()) root = up;
    // Null when the topmost rectangle has no Canvas on its object.
    return root->Get<Canvas>();
}

void RectTransform::MarkLayoutDirty() const {
    if (!Engine::HasCurrent()) return;
    if (Canvas* canvas = RootCanvas()) canvas->MarkLayoutDirty();
}

void RectTransform::OnEnable() {
    EnsureCurrent();
    if (const RectTransform* parent = ParentRect()) parent->MarkLayoutDirty();
}

void RectTransform::OnDisable() {
    if (const RectTransform* parent = ParentRect()) parent->MarkLayoutDirty();
}

void RectTransform::OnTransformChanged() {
    // Re-parenting is the change that moves the rectangle; our own placement does not count.
    if (!_placing && Parent() != _placedIn) {
        Recalculate();
        MarkLayoutDirty();
    }
}

void RectTransform::Changed(bool affectsLayout) {
    Recalculate();
    if (affectsLayout) MarkLayoutDirty();
}

void RectTransform::EnsureCurrent() const {
    if (Parent() != _placedIn) const_cast<RectTransform*>(this)->Recalculate();
}

void RectTransform::Recalculate() {
    // Stored before the work below, so that EnsureCurrent finds this parent current and does not
    // start over.
    _placedIn = Parent();
    Rect2 parentRect;
    if (const RectTransform* parent = ParentRect()) {
        parentRect = parent->LocalRect();
    } else if (const Canvas* canvas = Get<Canvas>()) {
        // A root takes its canvas's size; with neither parent nor canvas the parent rectangle is
        // empty and the size is the size delta alone.
        parentRect = {0, 0, canvas->Size().x, canvas->Size().y};
    }
    // Along one axis, a parent from 0 to 200, anchors 0.25 and 0.75, size delta 20 and pivot 0.5
    // give size 120, anchors at 50 and 150, position 100 and a rectangle from -60 to 60.
    const Vec2 size = (_anchorMax - _anchorMin) * parentRect.Size() + _sizeDelta;
    const Vec2 anchorLow = parentRect.Min() + _anchorMin * parentRect.Size();
    const Vec2 anchorHigh = parentRect.Min() + _anchorMax * parentRect.Size();
    const Vec2 position = glm::mix(anchorLow, anchorHigh, _pivot) + _anchoredPosition;
    const Rect2 rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};

    // Keeps OnTransformChanged from taking the position set here for a change from outside.
    _placing = true;
    SetLocalPosition(Vec3(position, LocalPosition().z));
    _placing = false;
    // Children are placed from this rectangle alone, which is relative to the pivot, so a mere
    // move ends here without visiting them.
    if (rect == _rect) return;
    _rect = rect;
    for (size_t i = 0; i < ChildCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(&Child(i))) child->Recalculate();
}

}  // namespace lf
