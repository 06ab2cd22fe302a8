#pragma once
// Lays text out in lines: wrapping at spaces and between CJK characters, alignment, and the size that makes a
// text fit a box. The UI and the world text share it. Units are the caller's (canvas units, metres); the block's
// top left is the origin and y runs down.
#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace lf {

class Font;

enum class TextAlign : uint8_t { Left, Center, Right };

struct TextStyle {
    float size = 40;     // the font size: one em
    float maxWidth = 0;  // wrap beyond this width; 0 does not wrap
    TextAlign align = TextAlign::Left;
    float lineSpacing = 1.0f;  // times the font's line height
    float letterSpacing = 0;   // ems added after every character
};

struct PlacedGlyph {
    Vec2 position{0.0f};  // top left of the quad
    Vec2 size{0.0f};
    Vec4 uv{0.0f};
    int page = 0;
    bool color = false;
};

struct TextLine {
    size_t firstGlyph = 0;
    size_t glyphCount = 0;
    float width = 0;
    float baseline = 0;  // from the block's top
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    Vec2 size{0.0f};  // width of the widest line (or maxWidth when wrapping), height of all lines
};

// Decodes UTF-8; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

TextLayout LayoutText(Font& font, std::string_view text, const TextStyle& style);
Vec2 MeasureText(Font& font, std::string_view text, const TextStyle& style);
// The largest size from style.size down to `minSize` at which the text, wrapped to the box's width when
// style.maxWidth is set, fits the box; `minSize` when none does.
float FitTextSize(Font& font, std::string_view text, Vec2 box, TextStyle style, float minSize);

}  // namespace lf
