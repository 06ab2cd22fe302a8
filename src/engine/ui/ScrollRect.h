#pragma once
// A view that scrolls its content inside its viewport by dragging, coasts on after a flick, and springs back
// (elastic) or stops (clamped) at the ends. The normalised position runs from 0 to 1 along each axis: vertically
// 1 shows the top of the content, horizontally 0 shows its left end. Give the viewport a RectMask.
#include "engine/core/Signal.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace lf {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class Movement : uint8_t { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // the scroll view's own rectangle when not set
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after a second
    Signal<Vec2> onValueChanged;

    Vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedAlong(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedAlong(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedAlong(1, position); }

    // Canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vec2(0.0f); }
    bool Dragging() const { return _dragging; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

private:
    void LateUpdate() override;
    void OnDisable() override;

    RectTransform& View() const;
    // Bounds of the content and of the view, in the view's space; content smaller than the view is grown to it
    // around the content's pivot, so that it rests at its pivot's side.
    Rect2 ContentBounds() const;
    Rect2 ViewBounds() const;
    // How far the content must move to come back inside the view after it moved by `delta`.
    Vec2 OffsetFor(Vec2 delta) const;
    bool LocalPoint(Vec2 screenPoint, Vec2& local) const;
    void MoveContentTo(Vec2 position, bool alongX, bool alongY);
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float position);

    Vec2 _velocity{0.0f};
    Vec2 _pointerStart{0.0f}, _contentStart{0.0f}, _previousPosition{0.0f};
    bool _dragging = false;
};

}  // namespace lf
