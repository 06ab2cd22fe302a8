#pragma once
// What the UI tells components about the pointer. A component receives an event by implementing its interface;
// the event goes to the nearest object, from the one under the pointer upwards, that has an enabled component
// with that interface, and there to every such component. A press that turns into a drag is no click: the
// pressed object gets its pointer-up when the drag begins.
#include "engine/core/Math.h"

namespace lf {

class SceneObject;

struct PointerEventData {
    Vec2 position{0.0f};       // screen pixels from the top left
    Vec2 delta{0.0f};          // since the previous event
    Vec2 pressPosition{0.0f};  // where the pointer went down
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// Down and up on the same object, without a drag between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace lf
