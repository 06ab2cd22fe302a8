#pragma once
// Finds what the pointer is over and sends the pointer events of a frame to the components that want them:
// press, release, click, enter, exit and drag. Canvases are searched from the topmost; inside one, what is drawn
// last is hit first. A graphic takes the pointer when it is a raycast target, active and enabled, inside every
// rectangle mask above it, and no canvas group above it lets the pointer through.
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEvents.h"

namespace lf {

class Button;
class Graphic;
class SceneObject;
class UiSystem;

// A button that a tap at `position` (screen pixels from the top left) would click now.
struct ReachableButton {
    std::string name;  // of the button's object
    Vec2 position{0.0f};
    Ref<Button> button;
};

class PointerRouter {
public:
    // Pixels the pointer must travel before a press becomes a drag, at the reference resolution.
    static constexpr float DragThresholdUnits = 20;

    explicit PointerRouter(UiSystem& ui) : _ui(ui) {}

    // The topmost graphic that takes the pointer at a screen point; null over nothing.
    Graphic* Raycast(Vec2 screenPoint) const;
    bool IsOverUi(Vec2 screenPoint) const { return Raycast(screenPoint) != nullptr; }

    void Process(const std::vector<PointerEvent>& events);
    // Forgets the press, drag and hover (the pointer left the game).
    void Reset();
    bool Dragging() const { return _dragging; }

    // Every button that a tap at its centre would click now, in the order the buttons were enabled.
    std::vector<ReachableButton> ReachableButtons() const;

    // The nearest object from `from` upwards with an enabled component of interface I.
    template <typename I>
    static SceneObject* HandlerObject(SceneObject* from);

private:
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up(Vec2 position);
    void UpdateHover(SceneObject* over, const PointerEventData& event);
    PointerEventData EventAt(Vec2 position) const;
    float DragThresholdPixels() const;

    UiSystem& _ui;
    Ref<SceneObject> _pressed, _clickTarget, _dragTarget;
    std::vector<Ref<SceneObject>> _hovered;  // innermost first
    Vec2 _pressPosition{0.0f}, _lastPosition{0.0f};
    bool _held = false, _dragging = false;
};

template <typename I>
SceneObject* PointerRouter::HandlerObject(SceneObject* from) {
    for (SceneObject* at = from; at; at = at->ParentObject())
        for (Component* component : at->Components())
            if (dynamic_cast<I*>(component) && component->IsActiveAndEnabled()) return at;
    return nullptr;
}

}  // namespace lf
