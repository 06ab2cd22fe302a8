#pragma once
// The UI of one world: its canvases, the pointer events it routes to them, the layout it recomputes when
// something changed, and the draw list it builds for the renderer. Made on first use, one per world.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Engine.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Rect2.h"
#include "engine/ui/UiDrawList.h"

namespace lf {

class Button;
class Canvas;
class IFontMetrics;
class LayoutGroup;
class Text;
struct SpriteSheet;

// A text that can be seen now, and where (screen pixels from the top left).
struct VisibleText {
    std::string text;
    Rect2 screenRect;
    Ref<Text> source;
};

class UiSystem final : public EngineSystem {
public:
    static UiSystem& Current();

    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Enabled canvases in drawing order: by sort order, then by creation.
    const std::vector<Canvas*>& Canvases() const { return _canvases; }
    const std::vector<Button*>& Buttons() const { return _buttons; }
    PointerRouter& Pointer() { return _router; }
    std::vector<ReachableButton> ReachableButtons() const { return _router.ReachableButtons(); }

    // The part of the screen clear of notches and rounded corners, in screen pixels from the top left, as the host
    // reports it; the whole screen when it reports none.
    void SetSafeArea(std::optional<Rect2> pixels);
    Rect2 SafeArea() const;
    // Changes whenever the screen's size or its safe area changes.
    uint64_t ScreenVersion() const { return _screenVersion; }

    IFontMetrics& DefaultFont();
    void SetDefaultFont(std::shared_ptr<IFontMetrics> font) { _defaultFont = std::move(font); }
    const std::shared_ptr<const SpriteSheet>& DefaultSpriteSheet() const { return _spriteSheet; }
    void SetDefaultSpriteSheet(std::shared_ptr<const SpriteSheet> sheet) { _spriteSheet = std::move(sheet); }

    // Lays out every canvas that asked for it; the layout phase does this each frame.
    void RunLayout();
    void MarkAllLayoutDirty();
    // What the canvases draw in this frame, built on the first call of the frame.
    const UiDrawList& DrawList();
    // Builds the draw list anew.
    const UiDrawList& BuildDrawList();
    std::vector<VisibleText> VisibleTexts() const;

    // Raised once a frame before the canvases are drawn (overlays that follow a target set their material).
    Signal<> beforeDraw;

    // Registration by the components themselves.
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    void AddButton(Button* button);
    void RemoveButton(Button* button);
    void AddLayoutGroup(LayoutGroup* group);
    void RemoveLayoutGroup(LayoutGroup* group);
    uint64_t NextCanvasIndex() { return ++_canvasCount; }

private:
    void OnFrameStart() override;
    void OnLayout() override;
    void OnDraw() override;
    void FitScreen();
    void PrepareDraw();

    Engine& _engine;
    PointerRouter _router;
    std::vector<Canvas*> _canvases;
    std::vector<Button*> _buttons;
    std::vector<LayoutGroup*> _groups;
    std::optional<Rect2> _safeArea;
    Vec2 _screen{0.0f};
    uint64_t _screenVersion = 1;
    uint64_t _canvasCount = 0;
    std::shared_ptr<IFontMetrics> _defaultFont;
    std::shared_ptr<const SpriteSheet> _spriteSheet;
    UiDrawList _drawList;
    int64_t _drawListFrame = -1, _preparedFrame = -1;
};

}  // namespace lf
