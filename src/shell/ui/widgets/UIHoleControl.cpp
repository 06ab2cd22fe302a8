/*
 * OnEnable gives the overlay a copy of its material and connects Refresh to the draw signal;
 * Refresh writes the hole into that copy, and OnDisable puts the original material and raycast
 * flag back. A non-null _instance marks that the swap was made, and without it Refresh and the
 * restoring step do nothing.
 */
#include "shell/ui/widgets/UIHoleControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace lf {
namespace {

// A screen size below 2 pixels counts as 1, so that nothing divides by nothing.
float Extent(float size) { return size < 2 ? 1.0f : size; }

}  // namespace

void UIHoleControl::OnEnable() {
    _overlay = Ref<UiImage>(Get<UiImage>());
    if (!_overlay) return;
    _originalMaterial = _overlay->material;
    _originalRaycast = _overlay->raycastTarget;
    // A material without this property is left in place, and the overlay's raycast flag stays as
    // it was.
    if (!_originalMaterial || !_originalMaterial->HasProperty(UseHoleRect)) return;
    // The values are written to a copy, so other images drawing with the same material keep
    // theirs.
    _instance = std::make_shared<UiMaterial>(*_originalMaterial);
    _overlay->material = _instance;
    _overlay->raycastTarget = false;
    UiSystem::Current().beforeDraw.Connect(this, &UIHoleControl::Refresh);
    Refresh();
}

void UIHoleControl::OnDisable() {
    UiSystem::Current().beforeDraw.Disconnect(this, &UIHoleControl::Refresh);
    if (!_instance) return;
    if (_overlay) {
        _overlay->material = _originalMaterial;
        _overlay->raycastTarget = _originalRaycast;
    }
    _instance.reset();
}

void UIHoleControl::Refresh() {
    if (!_instance || !_overlay) return;
    UiMaterial& material = *_instance;
    material.SetFloat("_Darkness", darkness);
    material.SetFloat("_Softness", softness);
    material.SetFloat(UseHoleRect, 1);
    RectTransform* target = holeControl.Get();
    const Canvas* canvas = Owner().GetInParent<Canvas>();
    if (!target || !target->Owner().ActiveInHierarchy() || !canvas) {
        // Axes of zero length leave a hole of no size, while the darkness set above stays.
        material.SetVector("_HoleAxisX", Vec4(0.0f));
        material.SetVector("_HoleAxisY", Vec4(0.0f));
        return;
    }
    // Screen pixels run from the top left; the hole's fractions from the bottom left.
    _corners = target->WorldCorners();
    const Vec2 screen(Extent(canvas->ScreenSize().x), Extent(canvas->ScreenSize().y));
    Vec2 fraction[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 pixel = canvas->CanvasToScreen(Vec2(_corners[i]));
        // On a screen of 1000 by 2000, pixel (250, 500) becomes (0.25, 0.75).
        fraction[i] = {pixel.x / screen.x, 1 - pixel.y / screen.y};
    }
    // The corners run bottom left, top left, top right, bottom right; three of them fix the
    // rectangle.
    const Vec2 bl = fraction[0], tl = fraction[1], tr = fraction[2];
    material.SetVector("_HoleCenter", Vec4((bl + tr) / 2.0f, 0, 0));
    // Each axis is half an edge, so a turned target gives a turned hole. With corners (0.2, 0.4),
    // (0.2, 0.6) and (0.6, 0.6) the centre is (0.4, 0.5) and the axes are (0.2, 0) and (0, 0.1).
    material.SetVector("_HoleAxisX", Vec4((tr - tl) / 2.0f, 0, 0));
    material.SetVector("_HoleAxisY", Vec4((tl - bl) / 2.0f, 0, 0));
}

}  // namespace lf
