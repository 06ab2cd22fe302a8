#pragma once
// The root of a UI tree, drawn over the 3D scene. Its rectangle covers the screen in canvas units: the scale
// keeps the reference resolution (1080 x 1920) inside the screen, so a taller screen (up to 9:21) gets a taller
// canvas of the reference width and a wider one (up to 3:4) a wider canvas of the reference height. Canvases
// draw in rising sort order and take the pointer in the opposite order. Put it on a root object made with
// SceneObject::CreateWith<RectTransform>; a canvas below another canvas is not supported.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lf {

class RectTransform;

class Canvas : public Component {
public:
    static constexpr Vec2 DefaultReferenceResolution{1080, 1920};

    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    Vec2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vec2 resolution);

    // Screen pixels per canvas unit.
    float ScaleFactor() const { return _scale; }
    // Canvas units.
    Vec2 Size() const { return _size; }
    Vec2 ScreenSize() const { return _screen; }
    // Screen pixels from the top left to canvas units from the lower left, and back.
    Vec2 ScreenToCanvas(Vec2 screenPoint) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;

    RectTransform& RootRect() const;

    // Sizes the canvas for a screen of `pixels` (the portrait viewport the host gives the game).
    void FitScreen(Vec2 pixels);

    bool LayoutDirty() const { return _layoutDirty; }
    void MarkLayoutDirty() { _layoutDirty = true; }
    void ClearLayoutDirty() { _layoutDirty = false; }
    // Stable order among canvases of the same sort order.
    uint64_t CreationIndex() const { return _creationIndex; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 _reference = DefaultReferenceResolution;
    Vec2 _screen{0.0f};
    Vec2 _size = DefaultReferenceResolution;
    float _scale = 1;
    int _sortOrder = 0;
    uint64_t _creationIndex = 0;
    bool _layoutDirty = true;
};

}  // namespace lf
