#pragma once
// The 2D layer's drawing for one frame: coloured and textured quads, rounded rectangles, sliced and filled
// images and text, in canvas units (the origin at the top left, y down), clipped to rectangles. The renderer
// draws it over the 3D scene, mapping the canvas onto the screen.
#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/TextLayout.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace lf {

class Font;
class Texture;

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    UiRect Intersect(const UiRect& other) const;
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

enum class FillMethod : uint8_t { Horizontal, Vertical, Radial };

// The tutorials' darkening with a hole: centre and half axes in screen fractions from the bottom left.
struct HoleOverlay {
    Vec2 center{0.0f};
    Vec2 axisX{0.0f};
    Vec2 axisY{0.0f};
    float darkness = 0.7f;
    float softness = 0.025f;
    bool useHole = true;
};

struct UiVertex {
    Vec2 position;
    Vec2 uv;
    Rgba8 color;
    Rgba8 outline;
    Vec4 params;  // mode, then values of the mode
};

// One draw: a run of indices with one texture and one clip.
struct UiCommand {
    const Texture* texture = nullptr;  // none: plain white
    UiRect clip;
    bool clipped = false;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    int hole = -1;  // index into Holes()
};

class UiBatch {
public:
    void Clear();
    void SetCanvasSize(Vec2 size) { _canvasSize = size; }
    Vec2 CanvasSize() const { return _canvasSize; }

    // Clips what follows to `rect` (within the current clip).
    void PushClip(UiRect rect);
    void PopClip();
    // Places what follows: canvas = transform * point. For press scaling and pop-ins.
    void SetTransform(const glm::mat3& transform) { _transform = transform; }
    void ResetTransform() { _transform = glm::mat3(1.0f); }

    void Quad(UiRect rect, Color color, const Texture* texture = nullptr, Vec4 uv = {0, 0, 1, 1});
    void RoundedRect(UiRect rect, float radius, Color color);
    // A texture cut in nine: corners keep their size (`border` in texture pixels: left, top, right, bottom,
    // drawn `borderScale` canvas units a pixel), edges stretch along, the centre both ways.
    void Sliced(UiRect rect, const Texture& texture, Vec4 border, Color color, float borderScale = 1.0f);
    // The part `amount` (0..1) of an image: from the left, from the bottom, or clockwise from the top.
    void Filled(UiRect rect, Color color, FillMethod method, float amount, const Texture* texture = nullptr,
                Vec4 uv = {0, 0, 1, 1});
    // Text laid out beforehand, its block's top left at `origin`. Outline widths are parts of the font size.
    void Text(Font& font, const TextLayout& layout, Vec2 origin, Color color, Color outline = Color::Rgb(0x1B2A4A),
              float outlineWidth = 0.12f);
    // Text laid out in `box`: wrapped, aligned and centred vertically, shrunk to fit when `shrinkToFit`.
    void Text(Font& font, std::string_view text, UiRect box, TextStyle style, Color color,
              Color outline = Color::Rgb(0x1B2A4A), float outlineWidth = 0.12f, bool shrinkToFit = true);
    void Hole(UiRect rect, Color color, const HoleOverlay& hole);

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<UiCommand>& Commands() const { return _commands; }
    const std::vector<HoleOverlay>& Holes() const { return _holes; }

private:
    void Begin(const Texture* texture, int hole = -1);
    void AddQuad(Vec2 p0, Vec2 p1, Vec4 uv, Rgba8 color, Rgba8 outline, Vec4 params, bool localUv = false);
    uint32_t AddVertex(Vec2 position, Vec2 uv, Rgba8 color, Rgba8 outline, Vec4 params);

    Vec2 _canvasSize{1080, 1920};
    glm::mat3 _transform{1.0f};
    std::vector<UiRect> _clips;
    std::vector<UiVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<UiCommand> _commands;
    std::vector<HoleOverlay> _holes;
};

}  // namespace lf
