/*
 * Runs the UI through the phases of a frame: the start fits canvases to the screen and routes
 * pointer events, the layout phase lays out dirty canvases, and the draw phase lets buttons apply
 * their state. The draw list is built on request, after that preparation. Drawing and text
 * collection both walk the object tree from a canvas's owner, handing alpha and clipping down by
 * value so that siblings cannot affect each other. Canvases, buttons and layout groups are held as
 * raw pointers, so each must be removed before it is destroyed.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Failures.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FixedPitchFont.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace lf {
namespace {

// Canvas bounds (y up) as a rectangle of the draw list (y down).
Rect2 YDown(const Rect2& bounds, float canvasHeight) {
    // On a canvas 100 high, bounds with y 10 and height 20 have their top edge at 30, which is 70
    // below the canvas top, so the result has y 70.
    return {bounds.x, canvasHeight - bounds.y - bounds.height, bounds.width, bounds.height};
}

float GroupAlpha(const SceneObject& object, float alpha) {
    for (Component* component : object.Components()) {
        auto* group = dynamic_cast<CanvasGroup*>(component);
        if (group && group->IsActiveAndEnabled())
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    }
    return alpha;
}

bool Masks(const SceneObject& object) {
    const RectMask* mask = object.Get<RectMask>();
    return mask && mask->Enabled();
}

void EmitTree(SceneObject& object, UiDrawState state, UiDrawList& list) {
    if (!object.ActiveInHierarchy()) return;
    auto* rect = dynamic_cast<RectTransform*>(&object.Tf());
    // An object without a RectTransform ends the walk for its whole subtree.
    if (!rect) return;
    state.alpha = GroupAlpha(object, state.alpha);
    // The subtree is left before its own groups are looked at, so a descendant that ignores parent
    // groups stays hidden too.
    if (state.alpha <= 0) return;
    for (Component* component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (graphic && graphic->IsActiveAndEnabled()) graphic->Emit(list, state);
    }
    const bool masks = Masks(object);
    // Pushed after the object's own graphics, so a mask clips its children but not itself.
    if (masks) list.PushClip(YDown(rect->CanvasBounds(), state.canvasHeight));
    for (size_t i = 0; i < object.ChildCount(); ++i) EmitTree(object.ChildAt(i), state, list);
    if (masks) list.PopClip();
}

void CollectTexts(SceneObject& object, float alpha, std::optional<Rect2> clip, const Canvas& canvas,
                  std::vector<VisibleText>& out) {
    if (!object.ActiveInHierarchy()) return;
    auto* rect = dynamic_cast<RectTransform*>(&object.Tf());
    if (!rect) return;
    alpha = GroupAlpha(object, alpha);
    if (alpha <= 0) return;
    const Rect2 bounds = rect->CanvasBounds();
    // The clip tested here comes from ancestors only. A partly covered text is still listed, with
    // its full rectangle.
    if (auto* text = object.Get<Text>(); text && text->IsActiveAndEnabled() && text->color.a > 0 &&
                                         !text->GetText().empty() && (!clip || clip->Overlaps(bounds))) {
        const Vec2 topLeft = canvas.CanvasToScreen({bounds.x, bounds.y + bounds.height});
        const float scale = canvas.ScaleFactor();
        out.push_back({text->GetText(), {topLeft.x, topLeft.y, bounds.width * scale, bounds.height * scale}, text});
    }
    // Nested masks narrow the clip to the area they share.
    if (Masks(object)) clip = clip ? clip->Intersect(bounds) : bounds;
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectTexts(object.ChildAt(i), alpha, clip, canvas, out);
}

bool DrawsBefore(const Canvas* a, const Canvas* b) {
    if (a->SortOrder() != b->SortOrder()) return a->SortOrder() < b->SortOrder();
    return a->CreationIndex() < b->CreationIndex();
}

}  // namespace

UiSystem& UiSystem::Current() { return Engine::Current().Static<UiSystem>(); }

UiSystem::UiSystem() : _engine(Engine::Current()), _router(*this) {
    // Recording the size now keeps the first FitScreen from raising the version when nothing has
    // changed.
    _screen = _engine.ScreenSize();
    _engine.AddSystem(this);
}

UiSystem::~UiSystem() { _engine.RemoveSystem(this); }

void UiSystem::SetSafeArea(std::optional<Rect2> pixels) {
    if (pixels == _safeArea) return;
    _safeArea = pixels;
    ++_screenVersion;
}

Rect2 UiSystem::SafeArea() const {
    const Vec2 screen = _engine.ScreenSize();
    return _safeArea ? *_safeArea : Rect2{0, 0, screen.x, screen.y};
}

IFontMetrics& UiSystem::DefaultFont() {
    // Setting a null font brings this fallback back on the next call.
    if (!_defaultFont) _defaultFont = std::make_shared<FixedPitchFont>();
    return *_defaultFont;
}

void UiSystem::AddCanvas(Canvas* canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), canvas) != _canvases.end()) return;
    _canvases.insert(std::upper_bound(_canvases.begin(), _canvases.end(), canvas, DrawsBefore), canvas);
}

void UiSystem::RemoveCanvas(Canvas* canvas) { std::erase(_canvases, canvas); }

void UiSystem::AddButton(Button* button) {
    if (std::find(_buttons.begin(), _buttons.end(), button) == _buttons.end()) _buttons.push_back(button);
}

void UiSystem::RemoveButton(Button* button) { std::erase(_buttons, button); }

void UiSystem::AddLayoutGroup(LayoutGroup* group) {
    if (std::find(_groups.begin(), _groups.end(), group) == _groups.end()) _groups.push_back(group);
}

void UiSystem::RemoveLayoutGroup(LayoutGroup* group) { std::erase(_groups, group); }

void UiSystem::MarkAllLayoutDirty() {
    for (Canvas* canvas : _canvases) canvas->MarkLayoutDirty();
}

void UiSystem::FitScreen() {
    const Vec2 screen = _engine.ScreenSize();
    if (screen != _screen) {
        _screen = screen;
        ++_screenVersion;
    }
    for (Canvas* canvas : _canvases) canvas->FitScreen(screen);
    // AddCanvas places a canvas by the sort order it has at that moment; sorting again picks up
    // later changes.
    std::sort(_canvases.begin(), _canvases.end(), DrawsBefore);  // creation breaks ties: a total order
}

void UiSystem::OnFrameStart() {
    // Fitting comes first so that events are routed against the current screen size.
    FitScreen();
    _router.Process(_engine.Pointer().Events());
}

void UiSystem::OnLayout() { RunLayout(); }

void UiSystem::RunLayout() {
    // This must precede the loop below, which skips canvases that are not marked dirty.
    for (LayoutGroup* group : _groups)
        if (group->ChildrenChanged()) group->RectTf().MarkLayoutDirty();
    // The copy keeps the iteration valid if a layout adds or removes a canvas.
    const std::vector<Canvas*> canvases = _canvases;
    for (Canvas* canvas : canvases) {
        if (!canvas->LayoutDirty()) continue;
        try {
            LayoutPass::Run(canvas->RootRect());
        } catch (...) {
            Failures::ReportCurrent("UI layout");
        }
        // Cleared after a failure as well, so a canvas that throws is not tried again until
        // something marks it dirty.
        canvas->ClearLayoutDirty();  // what the pass itself changed is laid out already
    }
}

void UiSystem::OnDraw() { PrepareDraw(); }

void UiSystem::PrepareDraw() {
    const int64_t frame = _engine.FrameCount();
    if (_preparedFrame == frame) return;
    // Set before any callback runs: a beforeDraw handler that asks for the draw list then returns
    // from here early instead of recursing.
    _preparedFrame = frame;
    // Applying one button's state may unregister or destroy others, so the loop runs over a copy
    // of references and checks each one before use.
    const std::vector<Ref<Button>> buttons(_buttons.begin(), _buttons.end());
    for (const Ref<Button>& button : buttons)
        if (Button* live = button.Get()) live->ApplyState();
    beforeDraw();
}

const UiDrawList& UiSystem::DrawList() {
    // Later calls in a frame return the same list even if the UI has changed since; BuildDrawList
    // forces a new one, without raising beforeDraw again.
    if (_drawListFrame != _engine.FrameCount()) BuildDrawList();
    return _drawList;
}

const UiDrawList& UiSystem::BuildDrawList() {
    PrepareDraw();
    _drawListFrame = _engine.FrameCount();
    _drawList.Clear();
    for (Canvas* canvas : _canvases) {
        _drawList.BeginCanvas(canvas->Size(), canvas->ScaleFactor(), canvas->SortOrder());
        UiDrawState state;
        state.canvasHeight = canvas->Size().y;
        // A failure costs only the rest of this canvas: what it emitted before stays in the list
        // and the next canvases are still drawn.
        try {
            EmitTree(canvas->Owner(), state, _drawList);
        } catch (...) {
            Failures::ReportCurrent("UI drawing");
        }
    }
    return _drawList;
}

std::vector<VisibleText> UiSystem::VisibleTexts() const {
    std::vector<VisibleText> texts;
    for (Canvas* canvas : _canvases) CollectTexts(canvas->Owner(), 1, std::nullopt, *canvas, texts);
    return texts;
}

}  // namespace lf
