#pragma once
// The base of everything a canvas draws: a colour, whether it takes the pointer, and what it adds to the draw
// list. Its rectangle is that of its RectTransform; it draws only below a canvas.
#include "engine/scene/Component.h"
#include "engine/ui/UiDrawList.h"

namespace lf {

class RectTransform;

// What the canvas passes down while it builds the draw list.
struct UiDrawState {
    float alpha = 1;         // product of the canvas groups above
    float canvasHeight = 0;  // to turn y up into y down
};

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    RectTransform& RectTf() const;

    // Multiplied into the colour; a button's transition sets it.
    Color StateTint() const { return _stateTint; }
    void SetStateTint(Color tint) { _stateTint = tint; }

    virtual void Emit(UiDrawList& list, const UiDrawState& state) const = 0;
    // Whether a point of the canvas (y up) is on the graphic; its rectangle by default.
    virtual bool HitTest(Vec2 canvasPoint) const;

protected:
    // An item covering the rectangle, with the transform, the tinted colour and the source filled in.
    UiDrawItem MakeItem(UiDrawItem::Kind kind, const UiDrawState& state) const;
    Color DrawColor(const UiDrawState& state) const;

private:
    Color _stateTint;
};

// Maps a rectangle's own space, y down, onto the canvas, y down.
glm::mat3 CanvasTransformOf(const RectTransform& rect, float canvasHeight);

}  // namespace lf
