#pragma once
// The in-game debug console: invisible until F1, then a window that lists the options by category, their
// entries editable and their buttons pressable. It is an immediate-mode GUI fed with the engine's pointer and
// keys, whose triangles are handed to the engine's UI drawing as textured quads.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "shell/debug/DebugOption.h"

struct ImGuiContext;

namespace lf {

class Texture;

class DebugConsole : public Component {
public:
    static constexpr int kCanvasOrder = 600;  // above everything, the ad service's screen included
    static constexpr const char* kWindowTitle = "Debug";

    // A root object kept across scene loads, with its canvas and view.
    static DebugConsole& Create(std::unique_ptr<DebugOption> options);
    ~DebugConsole() override;

    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    DebugOption& Options() const { return *_options; }

    // What the view draws and where it takes the pointer, in canvas units with y down.
    const std::vector<UiDrawItem>& Items() const { return _items; }
    bool Covers(Vec2 pointYDown) const;

private:
    void Update() override;
    void BuildFrame();
    void DrawOptions();
    void Feed();
    void Collect();

    std::unique_ptr<DebugOption> _options;
    ImGuiContext* _context = nullptr;
    std::shared_ptr<Texture> _fontTexture;
    std::vector<UiDrawItem> _items;
    std::vector<Rect2> _windows;
    Vec2 _canvasSize{1080, 1920};
    bool _visible = false;
    bool _wasHeld = false;
};

// The graphic that puts the console's items into the draw list.
class DebugConsoleView : public Graphic {
public:
    Ref<DebugConsole> console;

    void Emit(UiDrawList& list, const UiDrawState& state) const override;
    bool HitTest(Vec2 canvasPoint) const override;
};

}  // namespace lf
