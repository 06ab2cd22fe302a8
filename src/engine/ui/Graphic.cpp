/*
 * Turns a graphic's rectangle, colour and tint into a draw item. Layout works with y up and
 * drawing with y down, so both the rectangle and its transform are flipped here.
 */
#include "engine/ui/Graphic.h"

#include <stdexcept>

#include "engine/ui/RectTransform.h"

namespace lf {

RectTransform& Graphic::RectTf() const {
    auto* rect = dynamic_cast<RectTransform*>(&Tf());
    if (!rect) throw std::logic_error("a UI graphic needs an object made with a RectTransform");
    return *rect;
}

bool Graphic::HitTest(Vec2 canvasPoint) const { return RectTf().ContainsCanvasPoint(canvasPoint); }

Color Graphic::DrawColor(const UiDrawState& state) const {
    return {color.r * _stateTint.r, color.g * _stateTint.g, color.b * _stateTint.b,
            color.a * _stateTint.a * state.alpha};
}

UiDrawItem Graphic::MakeItem(UiDrawItem::Kind kind, const UiDrawState& state) const {
    const RectTransform& rect = RectTf();
    const Rect2 local = rect.LocalRect();
    UiDrawItem item;
    item.kind = kind;
    // The top edge, negated, becomes the new y: y -20 with height 100 gives -80.
    item.rect = {local.x, -(local.y + local.height), local.width, local.height};
    item.transform = CanvasTransformOf(rect, state.canvasHeight);
    // With no rotation or scale, the offset moves into the rectangle and the transform becomes the
    // identity.
    if (item.transform[0] == glm::vec3(1, 0, 0) && item.transform[1] == glm::vec3(0, 1, 0)) {
        item.rect.x += item.transform[2].x;
        item.rect.y += item.transform[2].y;
        item.transform = glm::mat3(1.0f);
    }
    item.color = DrawColor(state);
    item.source = this;
    return item;
}

glm::mat3 CanvasTransformOf(const RectTransform& rect, float canvasHeight) {
    const Mat4& m = rect.LocalToWorld();
    // Input and output are both flipped, so m[1].y keeps its sign while the two mixed terms change
    // theirs.
    return glm::mat3(glm::vec3(m[0].x, -m[0].y, 0), glm::vec3(-m[1].x, m[1].y, 0),
                     glm::vec3(m[3].x, canvasHeight - m[3].y, 1));
}

}  // namespace lf
