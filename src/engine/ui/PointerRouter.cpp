/*
 * Turns down, move and up events into calls on handler components, and finds the graphic under a
 * point by walking the object tree of each canvas. Down settles which objects own the press, the
 * click and the drag; Move and Up keep to those wherever the pointer goes, though a click also
 * needs a fresh hit on its target. Targets and the hover chain are held as Ref and checked before
 * use, since a handler may destroy objects. Down and Move store the position from which the next
 * delta is counted.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/Failures.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace lf {
namespace {

// Calls `call` on each enabled component of interface I on `target`; a failing handler is reported.
template <typename I, typename Call>
void Send(SceneObject* target, Call call) {
    if (!target) return;
    // Receivers are gathered before the first call, because a handler may change the component
    // list being walked. Each is checked again before its turn, as an earlier handler may have
    // destroyed or disabled it.
    std::vector<Ref<Component>> receivers;
    for (Component* component : target->Components())
        if (dynamic_cast<I*>(component) && component->IsActiveAndEnabled()) receivers.emplace_back(component);
    for (Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<I*>(component));
        } catch (...) {
            Failures::ReportCurrent("pointer handler");
        }
    }
}

// Searches the last child first, and children before the object itself, so the hit is what was
// drawn last. An inactive object, or one without a RectTransform, hides its whole subtree from the
// search. `blocks` carries the verdict of the canvas groups above.
Graphic* HitIn(SceneObject& object, Vec2 point, bool blocks) {
    if (!object.ActiveInHierarchy()) return nullptr;
    auto* rect = dynamic_cast<RectTransform*>(&object.Tf());
    if (!rect) return nullptr;
    for (Component* component : object.Components()) {
        auto* group = dynamic_cast<CanvasGroup*>(component);
        if (group && group->IsActiveAndEnabled())
            blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
    }
    if (RectMask* mask = object.Get<RectMask>(); mask && mask->Enabled() && !rect->ContainsCanvasPoint(point))
        return nullptr;
    for (size_t i = object.ChildCount(); i-- > 0;)
        if (Graphic* hit = HitIn(object.ChildAt(i), point, blocks)) return hit;
    // Checked only after the children, since a group further down may ignore its parents and block
    // again.
    if (!blocks) return nullptr;
    const auto& components = object.Components();
    for (size_t i = components.size(); i-- > 0;) {
        auto* graphic = dynamic_cast<Graphic*>(components[i]);
        if (graphic && graphic->raycastTarget && graphic->IsActiveAndEnabled() && graphic->HitTest(point))
            return graphic;
    }
    return nullptr;
}

}  // namespace

Graphic* PointerRouter::Raycast(Vec2 screenPoint) const {
    const auto& canvases = _ui.Canvases();
    for (size_t i = canvases.size(); i-- > 0;) {
        Canvas* canvas = canvases[i];
        if (Graphic* hit = HitIn(canvas->Owner(), canvas->ScreenToCanvas(screenPoint), true)) return hit;
    }
    return nullptr;
}

void PointerRouter::Process(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& event : events) {
        switch (event.kind) {
            case PointerEvent::Kind::Down:
                Down(event.position);
                break;
            case PointerEvent::Kind::Move:
                Move(event.position);
                break;
            case PointerEvent::Kind::Up:
                Up(event.position);
                break;
        }
    }
}

// Sends nothing: the objects get no pointer-up, end of drag or exit for what is forgotten here.
void PointerRouter::Reset() {
    _pressed.Reset();
    _clickTarget.Reset();
    _dragTarget.Reset();
    _hovered.clear();
    _held = _dragging = false;
}

PointerEventData PointerRouter::EventAt(Vec2 position) const {
    PointerEventData event;
    event.position = position;
    event.delta = position - _lastPosition;
    event.pressPosition = _pressPosition;
    event.dragging = _dragging;
    return event;
}

float PointerRouter::DragThresholdPixels() const {
    const Vec2 screen = Engine::Current().ScreenSize();
    const Vec2 reference = Canvas::DefaultReferenceResolution;
    // The smaller ratio counts: at half the reference width and the full reference height the
    // threshold is 20 * 0.5 = 10 pixels.
    return DragThresholdUnits * std::min(screen.x / reference.x, screen.y / reference.y);
}

void PointerRouter::Down(Vec2 position) {
    if (_held) Up(_lastPosition);  // a press without its release: end the old one first
    // Set before EventAt, so a press reports a delta of zero and its own position as the press
    // position.
    _lastPosition = position;
    _pressPosition = position;
    Graphic* hit = Raycast(position);
    SceneObject* over = hit ? &hit->Owner() : nullptr;
    const PointerEventData event = EventAt(position);
    UpdateHover(over, event);
    _held = true;
    _dragging = false;
    // The three may be different objects, or null: a press on a button inside a draggable list can
    // have the button for press and click and the list for the drag.
    _pressed = HandlerObject<IPointerDownHandler>(over);
    _clickTarget = HandlerObject<IPointerClickHandler>(over);
    _dragTarget = HandlerObject<IDragHandler>(over);
    Send<IPointerDownHandler>(_pressed.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void PointerRouter::Move(Vec2 position) {
    // Hover follows the pointer only while nothing is held; during a press it stays as Down left
    // it.
    if (!_held) {
        Graphic* hit = Raycast(position);
        UpdateHover(hit ? &hit->Owner() : nullptr, EventAt(position));
        _lastPosition = position;
        return;
    }
    // Without a drag target a press stays a press however far the pointer travels, and can still
    // end in a click.
    if (!_dragging && _dragTarget && glm::distance(position, _pressPosition) >= DragThresholdPixels()) {
        _dragging = true;
        const PointerEventData event = EventAt(position);
        Send<IPointerUpHandler>(_pressed.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
        _pressed.Reset();
        // With the click target gone, Up sends no click even if the pointer returns to where it
        // started.
        _clickTarget.Reset();
        Send<IBeginDragHandler>(_dragTarget.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
    }
    // The move that begins a drag also gives the first OnDrag, with the same position and delta.
    const PointerEventData event = EventAt(position);
    if (_dragging) Send<IDragHandler>(_dragTarget.Get(), [&](IDragHandler& h) { h.OnDrag(event); });
    _lastPosition = position;
}

void PointerRouter::Up(Vec2 position) {
    if (!_held) return;
    // A release at a new place counts as a move first, so it can still begin or continue a drag.
    // Move stores the position, so the release itself then has a delta of zero.
    if (position != _lastPosition) Move(position);
    const PointerEventData event = EventAt(position);
    // After a drag `_pressed` is already null and Send does nothing, so pointer-up is not sent
    // twice.
    Send<IPointerUpHandler>(_pressed.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    if (_dragging) {
        Send<IEndDragHandler>(_dragTarget.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(event); });
    } else if (SceneObject* target = _clickTarget.Get()) {
        // Compares handler objects, not graphics: pressing a button's label and releasing on its
        // background is still a click.
        Graphic* hit = Raycast(position);
        if (hit && HandlerObject<IPointerClickHandler>(&hit->Owner()) == target)
            Send<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    }
    _pressed.Reset();
    _clickTarget.Reset();
    _dragTarget.Reset();
    _held = _dragging = false;
    UpdateHover(nullptr, event);  // a finger that lifts leaves what it touched
}

// Compares the old chain of objects, innermost first, with the new one. Going from child B to its
// sibling C sends exit to B and enter to C, while their common parent hears nothing. Exits run
// from the inside out, enters from the outside in.
void PointerRouter::UpdateHover(SceneObject* over, const PointerEventData& event) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* at = over; at; at = at->ParentObject()) chain.emplace_back(at);
    auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& object) {
        return std::find(list.begin(), list.end(), object) != list.end();
    };
    for (Ref<SceneObject>& left : _hovered)
        if (left && !contains(chain, left))
            Send<IPointerExitHandler>(left.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
    for (size_t i = chain.size(); i-- > 0;)
        if (chain[i] && !contains(_hovered, chain[i]))
            Send<IPointerEnterHandler>(chain[i].Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(event); });
    _hovered = std::move(chain);
}

std::vector<ReachableButton> PointerRouter::ReachableButtons() const {
    std::vector<ReachableButton> reachable;
    for (Button* button : _ui.Buttons()) {
        if (!button->IsActiveAndEnabled() || !button->Interactable()) continue;
        const RectTransform& rect = button->RectTf();
        const Canvas* canvas = rect.RootCanvas();
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        const Vec2 position = canvas->CanvasToScreen(rect.CanvasBounds().Center());
        // A real raycast at the centre, so a button covered there by another raycast target,
        // masked out or let through by a canvas group is left out.
        Graphic* hit = Raycast(position);
        if (hit && HandlerObject<IPointerClickHandler>(&hit->Owner()) == &button->Owner())
            reachable.push_back({button->Owner().Name(), position, Ref<Button>(button)});
    }
    return reachable;
}

}  // namespace lf
