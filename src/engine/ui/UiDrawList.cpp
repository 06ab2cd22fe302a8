/*
 * Records items per canvas and keeps a stack of clips that Add consults. BeginCanvas has to come
 * first, as Add drops items while there is no canvas; it also empties the clip stack, so clips do
 * not carry over.
 */
#include "engine/ui/UiDrawList.h"

namespace lf {

Rect2 UiDrawItem::CanvasBounds() const {
    const Vec2 corners[4] = {rect.Min(), {rect.x + rect.width, rect.y}, rect.Max(), {rect.x, rect.y + rect.height}};
    Vec2 low(1e30f), high(-1e30f);
    for (Vec2 corner : corners) {
        const Vec2 p = Vec2(transform * Vec3(corner, 1));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return Rect2::FromMinMax(low, high);
}

void UiDrawList::Clear() {
    _canvases.clear();
    _clips.clear();
}

void UiDrawList::BeginCanvas(Vec2 size, float scale, int sortOrder) {
    _clips.clear();
    UiCanvasDraw& canvas = _canvases.emplace_back();
    canvas.size = size;
    canvas.scale = scale;
    canvas.sortOrder = sortOrder;
}

void UiDrawList::PushClip(Rect2 canvasRect) {
    // Each entry is already cut by the one below it, so the top alone is the whole clip in force.
    _clips.push_back(_clips.empty() ? canvasRect : _clips.back().Intersect(canvasRect));
}

void UiDrawList::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

void UiDrawList::Add(UiDrawItem item) {
    if (_canvases.empty()) return;
    if (!_clips.empty()) {
        if (!_clips.back().Overlaps(item.CanvasBounds())) return;
        item.clip = _clips.back();
        item.clipped = true;
    }
    _canvases.back().items.push_back(item);
}

}  // namespace lf
