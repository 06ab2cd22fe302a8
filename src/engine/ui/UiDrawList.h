#pragma once
// What the canvases draw in one frame, in drawing order: for each canvas its size and the items of its tree.
// Coordinates are canvas units from the canvas's upper left, y down. An item's rectangle is in the item's own
// space; `transform` maps it onto the canvas (identity for an object that is neither rotated nor scaled). The
// renderer's 2D batch draws the list; nothing in it refers back to scene objects but `source`, for inspection.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect2.h"

namespace lf {

class Texture;
class Graphic;
class IFontMetrics;
class UiMaterial;
struct TextGlyph;

struct UiDrawItem {
    enum class Kind : uint8_t {
        Quad,         // texture (or none) with uv, or a part of it
        RoundedRect,  // plain colour with rounded corners of `radius`
        Sliced,       // texture cut in nine: corners keep `border` (texture pixels) times `borderScale`
        RadialFill,   // the part `fillAmount` of the quad, clockwise (or not) from the top
        Text,         // `glyphs`, positioned from the rectangle's upper left
    };

    Kind kind = Kind::Quad;
    Rect2 rect;
    glm::mat3 transform{1.0f};
    Color color;
    const Texture* texture = nullptr;
    Vec4 uv{0, 0, 1, 1};
    Vec4 border{0.0f};
    float borderScale = 1;
    float radius = 0;
    float fillAmount = 1;
    bool clockwise = true;
    bool flipY = false;  // the texture's rows run bottom-up (render targets)
    Rect2 clip;          // canvas space; meaningful when `clipped`
    bool clipped = false;
    const UiMaterial* material = nullptr;
    IFontMetrics* font = nullptr;
    std::span<const TextGlyph> glyphs;
    Color outlineColor;
    float outlineWidth = 0;  // ems
    const Graphic* source = nullptr;

    // The canvas-space bounds of the transformed rectangle.
    Rect2 CanvasBounds() const;
};

struct UiCanvasDraw {
    Vec2 size{0.0f};  // canvas units
    float scale = 1;  // screen pixels per canvas unit
    int sortOrder = 0;
    std::vector<UiDrawItem> items;
};

class UiDrawList {
public:
    void Clear();
    const std::vector<UiCanvasDraw>& Canvases() const { return _canvases; }

    // Building.
    void BeginCanvas(Vec2 size, float scale, int sortOrder);
    // Clips what follows to `canvasRect` (within the current clip).
    void PushClip(Rect2 canvasRect);
    void PopClip();
    bool Clipped() const { return !_clips.empty(); }
    Rect2 CurrentClip() const { return _clips.empty() ? Rect2{} : _clips.back(); }
    // Adds the item under the current clip; an item wholly outside it is dropped.
    void Add(UiDrawItem item);

private:
    std::vector<UiCanvasDraw> _canvases;
    std::vector<Rect2> _clips;
};

}  // namespace lf
