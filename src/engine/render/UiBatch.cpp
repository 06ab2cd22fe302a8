/*
 * Turns drawing calls into vertices and indices, grouped into commands that share one texture and
 * clip. A drawing method first calls Begin, which extends the last command or opens a new one, and
 * then appends geometry and adds its index count to that command, so Begin has to come first. The
 * transform is applied to vertices as they are added, while clips are stored untransformed.
 * Commands stay in call order, so later calls come after earlier ones.
 */
#include "engine/render/UiBatch.h"

#include "engine/render/Font.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lf {
namespace {

// The mode travels as a float in params.x and decides what the other three hold: an outline
// threshold in y for FieldGlyph; half width, half height and radius for Rounded.
enum Mode { Textured = 0, FieldGlyph = 1, ColorGlyph = 2, Rounded = 3, Darken = 4 };

// The shader's outline threshold, from a width in ems: the field spans FieldReach ems on either side of 0.5.
float FieldOutline(float widthEm) { return std::clamp(widthEm / (2.0f * Font::FieldReach()), 0.0f, 0.48f); }

}  // namespace

// Rectangles that don't meet give an empty one, not a negative size: spans 0..10 and 20..30 give
// left 20, right 10 and so width 0.
UiRect UiRect::Intersect(const UiRect& other) const {
    const float left = std::max(x, other.x), top = std::max(y, other.y);
    const float right = std::min(Right(), other.Right()), bottom = std::min(Bottom(), other.Bottom());
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// The canvas size survives; clips left pushed and a transform left set do not carry over.
void UiBatch::Clear() {
    _vertices.clear();
    _indices.clear();
    _commands.clear();
    _holes.clear();
    _clips.clear();
    _transform = glm::mat3(1.0f);
}

// Each entry is already cut by the ones below it, so the top alone is the clip in force and
// popping brings back the previous one.
void UiBatch::PushClip(UiRect rect) { _clips.push_back(_clips.empty() ? rect : _clips.back().Intersect(rect)); }

void UiBatch::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

// A command with a hole is never extended, since each hole needs its own draw. The clip is
// compared only when clipping is on. A new command starts at the current end of the indices with a
// count of 0.
void UiBatch::Begin(const Texture* texture, int hole) {
    const bool clipped = !_clips.empty();
    const UiRect clip = clipped ? _clips.back() : UiRect{};
    if (!_commands.empty()) {
        const UiCommand& last = _commands.back();
        if (last.texture == texture && last.clipped == clipped && (!clipped || last.clip == clip) &&
            last.hole == hole && hole < 0) {
            return;
        }
    }
    _commands.push_back({texture, clip, clipped, uint32_t(_indices.size()), 0, hole});
}

uint32_t UiBatch::AddVertex(Vec2 position, Vec2 uv, Rgba8 color, Rgba8 outline, Vec4 params) {
    const Vec3 placed = _transform * Vec3(position, 1.0f);
    _vertices.push_back({Vec2(placed), uv, color, outline, params});
    return uint32_t(_vertices.size() - 1);
}

// With `localUv` the uv carries the offset from the quad's middle in units before the transform: a
// 100 by 40 quad runs from (-50, -20) to (50, 20). Otherwise `uv` holds left, top, right, bottom.
void UiBatch::AddQuad(Vec2 p0, Vec2 p1, Vec4 uv, Rgba8 color, Rgba8 outline, Vec4 params, bool localUv) {
    const Vec2 middle = (p0 + p1) * 0.5f;
    auto texel = [&](Vec2 p, float u, float v) { return localUv ? p - middle : Vec2(u, v); };
    const uint32_t a = AddVertex(p0, texel(p0, uv.x, uv.y), color, outline, params);
    const uint32_t b = AddVertex({p1.x, p0.y}, texel({p1.x, p0.y}, uv.z, uv.y), color, outline, params);
    const uint32_t c = AddVertex(p1, texel(p1, uv.z, uv.w), color, outline, params);
    const uint32_t d = AddVertex({p0.x, p1.y}, texel({p0.x, p1.y}, uv.x, uv.w), color, outline, params);
    _indices.insert(_indices.end(), {a, b, c, a, c, d});
    _commands.back().indexCount += 6;
}

void UiBatch::Quad(UiRect rect, Color color, const Texture* texture, Vec4 uv) {
    // Rows are stored bottom-up here, so v is mirrored: 0..0.25 becomes 1..0.75.
    if (texture && texture->FlippedY()) uv = {uv.x, 1 - uv.y, uv.z, 1 - uv.w};
    Begin(texture);
    AddQuad({rect.x, rect.y}, {rect.Right(), rect.Bottom()}, uv, ToRgba8(color), {}, {Textured, 0, 0, 0});
}

void UiBatch::RoundedRect(UiRect rect, float radius, Color color) {
    Begin(nullptr);
    // A radius above half the shorter side is cut to it: 30 on a 100 by 40 rectangle becomes 20.
    radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    AddQuad({rect.x, rect.y}, {rect.Right(), rect.Bottom()}, {}, ToRgba8(color), {},
            {Rounded, rect.width * 0.5f, rect.height * 0.5f, radius}, true);
}

void UiBatch::Sliced(UiRect rect, const Texture& texture, Vec4 border, Color color, float borderScale) {
    const Vec2 size = glm::max(Vec2(texture.Size()), Vec2(1.0f));
    // Corners shrink together when the rectangle is smaller than its borders.
    float left = border.x * borderScale, top = border.y * borderScale;
    float right = border.z * borderScale, bottom = border.w * borderScale;
    // With borders of 40 and 20 in a width of 30, the factor is 0.5 and they become 20 and 10,
    // leaving no middle column.
    const float fitX = left + right > rect.width ? rect.width / (left + right) : 1.0f;
    const float fitY = top + bottom > rect.height ? rect.height / (top + bottom) : 1.0f;
    left *= fitX, right *= fitX, top *= fitY, bottom *= fitY;
    const float xs[] = {rect.x, rect.x + left, rect.Right() - right, rect.Right()};
    const float ys[] = {rect.y, rect.y + top, rect.Bottom() - bottom, rect.Bottom()};
    // Texture cuts use the unscaled border, because `borderScale` and the shrinking change only
    // the size on the canvas.
    const float us[] = {0, border.x / size.x, 1 - border.z / size.x, 1};
    float vs[] = {0, border.y / size.y, 1 - border.w / size.y, 1};
    if (texture.FlippedY()) {
        for (float& v : vs) v = 1 - v;
    }
    Begin(&texture);
    const Rgba8 rgba = ToRgba8(color);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Zero borders and a squeezed-out centre leave cells without area, which add no
            // geometry.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j], us[i + 1], vs[j + 1]}, rgba, {},
                    {Textured, 0, 0, 0});
        }
    }
}

void UiBatch::Filled(UiRect rect, Color color, FillMethod method, float amount, const Texture* texture, Vec4 uv) {
    amount = Clamp01(amount);
    // Leaving before Begin avoids a command with no indices.
    if (amount <= 0) return;
    if (texture && texture->FlippedY()) uv = {uv.x, 1 - uv.y, uv.z, 1 - uv.w};
    Begin(texture);
    const Rgba8 rgba = ToRgba8(color);
    const Vec4 params{Textured, 0, 0, 0};
    if (method == FillMethod::Horizontal) {
        // The uv is cut by the same share as the rectangle, so the image is revealed rather than
        // squeezed: 0.25 of a 200 wide image draws 50 units with the first quarter of its u range.
        AddQuad({rect.x, rect.y}, {rect.x + rect.width * amount, rect.Bottom()},
                {uv.x, uv.y, uv.x + (uv.z - uv.x) * amount, uv.w}, rgba, {}, params);
        return;
    }
    if (method == FillMethod::Vertical) {
        AddQuad({rect.x, rect.Bottom() - rect.height * amount}, {rect.Right(), rect.Bottom()},
                {uv.x, uv.w - (uv.w - uv.y) * amount, uv.z, uv.w}, rgba, {}, params);
        return;
    }
    // A fan from the centre, clockwise from the top, in steps small enough to look round.
    const Vec2 center{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    auto uvAt = [&](Vec2 p) {
        const Vec2 t = (p - Vec2(rect.x, rect.y)) / glm::max(Vec2(rect.width, rect.height), Vec2(1e-6f));
        return Vec2(uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y);
    };
    // The point of the rectangle's edge at an angle clockwise from straight up.
    auto edge = [&](float angle) {
        const Vec2 direction{std::sin(angle), -std::cos(angle)};
        // The nearer side stops the ray. In a 100 by 60 rectangle, straight right gives 50 against
        // a huge vertical distance, so the point lies 50 from the centre; the 1e-6 floor prevents
        // division by zero.
        const float scale = std::min(rect.width * 0.5f / std::max(std::abs(direction.x), 1e-6f),
                                     rect.height * 0.5f / std::max(std::abs(direction.y), 1e-6f));
        return center + direction * scale;
    };
    // A full turn takes 48 steps of 7.5 degrees, a half turn 24, and the smallest amount still
    // gets one triangle.
    const int steps = std::max(1, int(std::ceil(amount * 48)));
    const uint32_t middle = AddVertex(center, uvAt(center), rgba, {}, params);
    const float end = amount * 2.0f * std::numbers::pi_v<float>;
    // Neighbouring triangles share the centre and one edge point, so each step adds a single
    // vertex.
    uint32_t previous = AddVertex(edge(0), uvAt(edge(0)), rgba, {}, params);
    for (int k = 1; k <= steps; ++k) {
        const Vec2 p = edge(end * float(k) / float(steps));
        const uint32_t next = AddVertex(p, uvAt(p), rgba, {}, params);
        _indices.insert(_indices.end(), {middle, previous, next});
        _commands.back().indexCount += 3;
        previous = next;
    }
}

void UiBatch::Text(Font& font, const TextLayout& layout, Vec2 origin, Color color, Color outline, float outlineWidth) {
    const Rgba8 fill = ToRgba8(color), edge = ToRgba8(outline);
    const Vec4 outlined{FieldGlyph, FieldOutline(outlineWidth), 0, 0};
    const Vec4 plain{FieldGlyph, FieldOutline(0), 0, 0};
    const Vec4 picture{ColorGlyph, 0, 0, 0};
    // Every outline goes under every fill, so that a glyph's outline never covers its neighbour.
    if (outlineWidth > 0 && outline.a > 0) {
        for (const PlacedGlyph& glyph : layout.glyphs) {
            // Colour glyphs have no outline pass; they are drawn once, with the fills.
            if (glyph.color) continue;
            // Glyphs in a row from the same page share a command; a change of page starts another.
            Begin(font.Pages()[size_t(glyph.page)].get());
            const Vec2 p0 = origin + glyph.position;
            AddQuad(p0, p0 + glyph.size, glyph.uv, edge, edge, outlined);
        }
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        Begin(font.Pages()[size_t(glyph.page)].get());
        const Vec2 p0 = origin + glyph.position;
        AddQuad(p0, p0 + glyph.size, glyph.uv, fill, edge, glyph.color ? picture : plain);
    }
}

void UiBatch::Text(Font& font, std::string_view text, UiRect box, TextStyle style, Color color, Color outline,
                   float outlineWidth, bool shrinkToFit) {
    // Any positive `maxWidth` only switches wrapping on; the box supplies the actual width.
    if (style.maxWidth > 0) style.maxWidth = box.width;
    if (shrinkToFit) style.size = FitTextSize(font, text, {box.width, box.height}, style, style.size * 0.3f);
    TextLayout layout = LayoutText(font, text, style);
    // Wrapped text takes the full box width, so `x` stays at the box's left for every alignment.
    // Unwrapped text 200 wide in a box of 300 moves by 50 when centred and by 100 when aligned
    // right.
    const float width = style.maxWidth > 0 ? style.maxWidth : layout.size.x;
    float x = box.x;
    if (style.align == TextAlign::Center) x = box.x + (box.width - width) * 0.5f;
    if (style.align == TextAlign::Right) x = box.Right() - width;
    Text(font, layout, {x, box.y + (box.height - layout.size.y) * 0.5f}, color, outline, outlineWidth);
}

void UiBatch::Hole(UiRect rect, Color color, const HoleOverlay& hole) {
    _holes.push_back(hole);
    // The hole is stored first, so its index is the new size less one.
    Begin(nullptr, int(_holes.size()) - 1);
    AddQuad({rect.x, rect.y}, {rect.Right(), rect.Bottom()}, {}, ToRgba8(color), {}, {Darken, 0, 0, 0});
}

}  // namespace lf
