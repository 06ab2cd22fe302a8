/*
 * Fits the canvas to the screen and converts points between pixels, y down, and canvas units, y
 * up. Both conversions use the scale and screen size that FitScreen stored last, so they hold only
 * for that fit.
 */
#include "engine/ui/Canvas.h"

#include <stdexcept>

#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace lf {

void Canvas::SetReferenceResolution(Vec2 resolution) {
    _reference = resolution;
    FitScreen(_screen);
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) const {
    return {screenPoint.x / _scale, (_screen.y - screenPoint.y) / _scale};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const {
    return {canvasPoint.x * _scale, _screen.y - canvasPoint.y * _scale};
}

RectTransform& Canvas::RootRect() const {
    auto* rect = dynamic_cast<RectTransform*>(&Tf());
    if (!rect) throw std::logic_error("a canvas needs an object made with a RectTransform");
    return *rect;
}

void Canvas::FitScreen(Vec2 pixels) {
    // At least one pixel each way keeps the scale, a divisor here and in ScreenToCanvas, above
    // zero.
    const Vec2 safe = glm::max(pixels, Vec2(1.0f));
    // The smaller ratio wins: 1440 x 1920 pixels give min(1.33, 1) = 1 and a canvas of 1440 x
    // 1920.
    const float scale = std::min(safe.x / _reference.x, safe.y / _reference.y);
    const Vec2 size = safe / scale;
    _screen = pixels;
    if (scale == _scale && size == _size) return;
    _scale = scale;
    _size = size;
    RectTransform& root = RootRect();
    root._anchorMin = {0, 0};
    root._anchorMax = {1, 1};
    root._sizeDelta = {0, 0};
    root._anchoredPosition = {0, 0};
    root.Recalculate();
    _layoutDirty = true;
}

void Canvas::Awake() {
    _creationIndex = UiSystem::Current().NextCanvasIndex();
    // A 1080 x 1920 screen would otherwise equal the initial scale and size, and FitScreen would
    // return before setting up the root.
    _scale = 0;  // forces the first fit
    FitScreen(Engine::Current().ScreenSize());
}

void Canvas::OnEnable() {
    UiSystem::Current().AddCanvas(this);
    _layoutDirty = true;
}

void Canvas::OnDisable() {
    if (Engine::HasCurrent()) UiSystem::Current().RemoveCanvas(this);
}

}  // namespace lf
