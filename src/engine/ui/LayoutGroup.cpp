/*
 * Keeps a group registered while it is enabled, detects changes among its children and gives the
 * concrete groups their way of placing a child. Enabling and disabling both mark the layout dirty,
 * because either changes who decides the children's places.
 */
#include "engine/ui/LayoutGroup.h"

#include <stdexcept>

#include "engine/ui/UiSystem.h"

namespace lf {

RectTransform& LayoutGroup::RectTf() const {
    auto* rect = dynamic_cast<RectTransform*>(&Tf());
    if (!rect) throw std::logic_error("a layout group needs an object made with a RectTransform");
    return *rect;
}

void LayoutGroup::OnEnable() {
    UiSystem::Current().AddLayoutGroup(this);
    RectTf().MarkLayoutDirty();
}

void LayoutGroup::OnDisable() {
    if (!Engine::HasCurrent()) return;
    UiSystem::Current().RemoveLayoutGroup(this);
    RectTf().MarkLayoutDirty();
}

// Folds each child's address and own active flag into a hash that depends on their order. The new
// value is stored, so a change is reported once; the first call reports one even without children.
bool LayoutGroup::ChildrenChanged() {
    uint64_t signature = 1469598103934665603ull;
    const Transform& own = Tf();
    for (size_t i = 0; i < own.ChildCount(); ++i) {
        const SceneObject& child = own.Child(i).Owner();
        signature = (signature ^ reinterpret_cast<uintptr_t>(&child)) * 1099511628211ull;
        signature = (signature ^ (child.ActiveSelf() ? 1u : 2u)) * 1099511628211ull;
    }
    if (signature == _childrenSignature) return false;
    _childrenSignature = signature;
    return true;
}

float LayoutGroup::AlignmentAlong(RectTransform::Axis axis) const {
    return axis == RectTransform::Horizontal ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
}

void LayoutGroup::PlaceChild(RectTransform& child, RectTransform::Axis axis, float position, float size) {
    Vec2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
    // With both anchors on one edge, sizeDelta is the size itself. The top is 1 because y points
    // up.
    anchorMin[axis] = anchorMax[axis] = axis == RectTransform::Horizontal ? 0.0f : 1.0f;
    child.SetAnchors(anchorMin, anchorMax);
    Vec2 sizeDelta = child.SizeDelta();
    if (size >= 0) sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    const float own = sizeDelta[axis];
    Vec2 anchored = child.AnchoredPosition();
    const float pivot = child.Pivot()[axis];
    // The anchored position is that of the pivot: position 20, size 100 and pivot 0.25 give 45
    // horizontally and -95 vertically.
    anchored[axis] = axis == RectTransform::Horizontal ? position + own * pivot : -position - own * (1 - pivot);
    child.SetAnchoredPosition(anchored);
}

}  // namespace lf
