/*
 * Adds one textured quad to the draw list, or nothing when it is fully transparent or its
 * rectangle is empty.
 */
#include "engine/ui/RawImage.h"

namespace lf {

void RawImage::Emit(UiDrawList& list, const UiDrawState& state) const {
    UiDrawItem item = MakeItem(UiDrawItem::Kind::Quad, state);
    if (item.color.a <= 0 || item.rect.Empty()) return;
    item.texture = texture.get();
    item.uv = uvRect;
    item.flipY = flipY;
    list.Add(item);
}

}  // namespace lf
