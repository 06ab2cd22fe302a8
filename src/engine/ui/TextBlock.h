#pragma once
// Lays styled text out in a box: lines broken at spaces and between East Asian characters (and inside a word
// that is wider than the box), aligned, with inline sprites, cut or shortened with "..." when asked, and sized
// to fit between a smallest and a largest size when asked. Units are canvas units; positions run from the box's
// upper left, y down.
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect2.h"
#include "engine/ui/RichText.h"

namespace lf {

class IFontMetrics;
struct SpriteSheet;

enum class TextOverflow : uint8_t {
    Overflow,  // lines beyond the box are drawn all the same
    Truncate,  // lines that do not fit the box's height are left out
    Ellipsis,  // as Truncate, and the last line shown ends in "..."
};

struct TextSettings {
    float fontSize = 40;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    bool autoSize = false;  // the largest size from maxSize down to minSize at which the text fits
    float minSize = 20, maxSize = 60;
    float lineSpacing = 1;    // times the font's line height
    float letterSpacing = 0;  // ems after each character

    // The size that markup's absolute sizes are relative to.
    float NominalSize() const { return autoSize ? maxSize : fontSize; }
    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

struct TextGlyph {
    char32_t codepoint = 0;
    Vec2 position{0.0f};    // the pen on the baseline; for a sprite, the upper left of its box
    float size = 0;         // the font size of this glyph
    bool hasColor = false;  // else the text's colour
    Color color;
    bool bold = false;
    int sprite = -1;
    Vec2 spriteSize{0.0f};
};

struct TextBlockLine {
    size_t firstGlyph = 0, glyphCount = 0;
    float width = 0;
    float baseline = 0;  // from the box's top
};

struct TextBlock {
    std::vector<TextGlyph> glyphs;  // spaces are left out
    std::vector<TextBlockLine> lines;
    Vec2 size{0.0f};  // of the widest line and of all lines shown
    float fontSize = 0;
    bool overflows = false;  // the text at this size does not fit the box
    bool truncated = false;  // lines or characters were left out
};

TextBlock LayOutText(IFontMetrics& font, std::span<const RichSpan> spans, const TextSettings& settings, Vec2 box,
                     const SpriteSheet* sprites);

}  // namespace lf
