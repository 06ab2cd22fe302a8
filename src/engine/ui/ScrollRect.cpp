/*
 * Moves the content by its anchored position, with the ends worked out in the viewport's space. A
 * drag notes where pointer and content started and places the content from there on each event.
 * LateUpdate measures the speed while the drag lasts, and afterwards coasts, springs back or
 * clamps. OffsetFor supplies the correction at the ends for both, and MoveContentTo makes the move
 * and reports it.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace lf {
namespace {

// A drag beyond the end moves the content less and less: at most one view size however far the finger goes.
float RubberDelta(float overStretch, float viewSize) {
    // A view of 100 pulled 100 too far gives (1 - 1 / 1.55) * 100, about 35; the sign follows the
    // stretch.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

Rect2 BoundsIn(const RectTransform& space, const RectTransform& rect) {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : rect.WorldCorners()) {
        Vec2 local;
        if (!space.CanvasToLocal(Vec2(corner), local)) local = Vec2(0.0f);
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    return Rect2::FromMinMax(low, high);
}

}  // namespace

// Without a viewport the own transform must be a RectTransform; the reference cast throws
// otherwise.
RectTransform& ScrollRect::View() const {
    if (viewport) return *viewport;
    return dynamic_cast<RectTransform&>(Tf());
}

Rect2 ScrollRect::ViewBounds() const { return View().LocalRect(); }

Rect2 ScrollRect::ContentBounds() const {
    if (!content) return {};
    Rect2 bounds = BoundsIn(View(), *content);
    const Vec2 viewSize = ViewBounds().Size();
    const Vec2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewSize[axis] - bounds.Size()[axis];
        if (excess <= 0) continue;
        float& start = axis == 0 ? bounds.x : bounds.y;
        float& size = axis == 0 ? bounds.width : bounds.height;
        // In a view 100 high, content 40 high with its pivot at the top (1) has an excess of 60:
        // the lower edge drops by 60 and the top stays put.
        start -= excess * pivot[axis];
        size += excess;
    }
    return bounds;
}

// With the view at 0 to 100 and content at 0 to 300, a delta of 20 leaves a gap below and gives
// -20. The bounds are at least as large as the view, so closing a gap at one edge opens none at
// the other.
Vec2 ScrollRect::OffsetFor(Vec2 delta) const {
    Vec2 offset(0.0f);
    if (movement == Movement::Unrestricted) return offset;
    const Rect2 view = ViewBounds();
    const Rect2 bounds = ContentBounds();
    const Vec2 low = bounds.Min() + delta, high = bounds.Max() + delta;
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        if (low[axis] > view.Min()[axis]) {
            offset[axis] = view.Min()[axis] - low[axis];
        } else if (high[axis] < view.Max()[axis]) {
            offset[axis] = view.Max()[axis] - high[axis];
        }
    }
    return offset;
}

bool ScrollRect::LocalPoint(Vec2 screenPoint, Vec2& local) const {
    const Canvas* canvas = View().RootCanvas();
    return canvas && View().CanvasToLocal(canvas->ScreenToCanvas(screenPoint), local);
}

// The content must be set; callers check it. An unchanged position returns early, so listeners
// hear only of real moves.
void ScrollRect::MoveContentTo(Vec2 position, bool alongX, bool alongY) {
    const Vec2 current = content->AnchoredPosition();
    if (!alongX) position.x = current.x;
    if (!alongY) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    onValueChanged(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    // From where the finger went down, so that the content keeps to it over the drag threshold too.
    if (!content || !LocalPoint(event.pressPosition, _pointerStart)) return;
    _contentStart = content->AnchoredPosition();
    _velocity = Vec2(0.0f);
    _dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    Vec2 local;
    if (!_dragging || !content || !LocalPoint(event.position, local)) return;
    // Counted from the start of the drag instead of added up per event, so corrections at the ends
    // do not pile up and the content follows the finger back.
    Vec2 position = _contentStart + (local - _pointerStart);
    // The delta is taken from where the content is now, since that is where OffsetFor measures it.
    // The position is first pulled back to the end; elastic movement then lets it out again by the
    // damped amount, 35 for a pull of 100 in a view of 100.
    const Vec2 offset = OffsetFor(position - content->AnchoredPosition());
    position += offset;
    if (movement == Movement::Elastic) {
        const Vec2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    MoveContentTo(position, horizontal, vertical);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = Vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::UnscaledDeltaTime();
    // The step is a divisor below.
    if (dt <= 0) return;
    Vec2 position = content->AnchoredPosition();
    if (!_dragging) {
        const Vec2 offset = OffsetFor(Vec2(0.0f));
        for (int axis = 0; axis < 2; ++axis) {
            if (movement == Movement::Elastic && offset[axis] != 0) {
                // The spring starts from the coasting speed, so a flick carries on past the end
                // before it turns back.
                float speed = _velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity,
                                            std::numeric_limits<float>::infinity(), dt);
                _velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
                if (std::abs(offset[axis]) < 0.01f) position[axis] += offset[axis];
            } else if (inertia) {
                // The power makes the decay independent of the frame rate: at 0.135, half a second
                // leaves 0.37 of the speed, and two such steps leave 0.135.
                _velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (movement == Movement::Clamped) position += OffsetFor(position - content->AnchoredPosition());
        MoveContentTo(position, horizontal, vertical);
    } else if (inertia) {
        const Vec2 moved = (position - _previousPosition) / dt;
        // Blends a sixth of the new speed in at 60 frames a second, which evens out jerks and lets
        // the speed fade while the finger rests. The cap at 1 keeps long frames from overshooting
        // the measured speed.
        _velocity = glm::mix(_velocity, moved, std::min(1.0f, dt * 10));
    }
    // Stored outside drags too, so that the first frame of a drag has a position to measure from.
    _previousPosition = content->AnchoredPosition();
}

// With the view at 0 to 100 and content at -150 to 150, 200 units are hidden and the result is 150
// / 200 = 0.75. When nothing is hidden it is 0 or 1.
float ScrollRect::NormalizedAlong(int axis) const {
    if (!content) return 0;
    const Rect2 view = ViewBounds(), bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    if (hidden <= 0.001f) return view.Min()[axis] > bounds.Min()[axis] ? 1.0f : 0.0f;
    return (view.Min()[axis] - bounds.Min()[axis]) / hidden;
}

// The inverse of NormalizedAlong: for position 1 with 200 hidden, content starting at -150 must
// start at -200 and moves by -50. It works on an axis closed to dragging too, and drops the speed
// so that coasting does not carry the content away.
void ScrollRect::SetNormalizedAlong(int axis, float position) {
    if (!content) return;
    const Rect2 view = ViewBounds(), bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    const float targetMin = view.Min()[axis] - position * std::max(0.0f, hidden);
    Vec2 anchored = content->AnchoredPosition();
    anchored[axis] += targetMin - bounds.Min()[axis];
    MoveContentTo(anchored, axis == 0, axis == 1);
    _velocity[axis] = 0;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedAlong(0, position.x);
    SetNormalizedAlong(1, position.y);
}

}  // namespace lf
