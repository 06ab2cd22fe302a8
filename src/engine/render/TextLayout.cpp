/*
 * Turns UTF-8 text into placed glyphs in three steps: decode to characters, split into unbreakable
 * words with their widths, then fill lines greedily and place the glyphs. Alignment comes last, as
 * a shift of whole lines, because it needs the final widths. MeasureText and FitTextSize run this
 * same layout, so a measured size agrees with what LayoutText places.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"

#include <algorithm>

namespace lf {
namespace {

// Lines may break after any of these, as Japanese and Chinese text has no spaces.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x1F300 && c <= 0x1FAFF);
}

// A line must not begin with these closing marks.
bool IsClosing(char32_t c) {
    static constexpr std::u32string_view closing = U"、。，．・：；？！ー）」』】〉》〕…!?,.:;)]}%";
    return closing.find(c) != std::u32string_view::npos;
}

struct Word {
    size_t begin, end;  // characters [begin, end) of the text
    float width;        // without a trailing space
    float spaceAfter;
    bool newlineAfter;
};

// The result is never empty: the last word is added even when it has no characters. So empty text
// still makes one line, and a newline at the end makes an empty line after it.
std::vector<Word> SplitWords(Font& font, const std::u32string& text, float size, float letterSpacing) {
    std::vector<Word> words;
    Word word{0, 0, 0, 0, false};
    auto close = [&](size_t end, float space, bool newline) {
        word.end = end;
        word.spaceAfter = space;
        word.newlineAfter = newline;
        words.push_back(word);
        // The separator belongs to no word: "ab cd" gives [0, 2) and then a word starting at 3.
        // After a wide character nothing is skipped.
        word = {end + (space > 0 || newline ? 1 : 0), 0, 0, 0, false};
        word.end = word.begin;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            close(i, 0, true);
            continue;
        }
        const float advance = (font.Glyph(c).advance + letterSpacing) * size;
        if (c == U' ') {
            close(i, advance, false);
            continue;
        }
        word.width += advance;
        // A closing mark stays with the wide character before it, so 了。 is one word and the break
        // comes after the mark.
        const bool breakAfter = IsWide(c) && !(i + 1 < text.size() && IsClosing(text[i + 1]));
        if (breakAfter) close(i + 1, 0, false);
    }
    word.end = text.size();
    words.push_back(word);
    return words;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto byte = uint8_t(text[i]);
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + size_t(length) > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte: E3 81 82 starts as 3 and ends as
        // U+3042.
        char32_t c = length == 1 ? byte : byte & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = uint8_t(text[i + size_t(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(valid ? c : 0xFFFD);
        // Moving one byte past a bad lead keeps the characters behind it: E3 41 42 gives U+FFFD,
        // A, B.
        i += valid ? size_t(length) : 1;
    }
    return out;
}

TextLayout LayoutText(Font& font, std::string_view utf8, const TextStyle& style) {
    TextLayout layout;
    const std::u32string text = DecodeUtf8(utf8);
    const float size = style.size;
    const auto words = SplitWords(font, text, size, style.letterSpacing);
    // Which words go on which line.
    std::vector<std::pair<size_t, size_t>> lineWords;  // [first, last] word of each line
    float width = 0;
    size_t first = 0;
    for (size_t w = 0; w < words.size(); ++w) {
        const float needed = width + words[w].width;
        // The trailing space is not counted, so it may hang over the edge. A word wider than the
        // limit stays alone on its line, since w > first prevents an empty line before it.
        if (style.maxWidth > 0 && w > first && needed > style.maxWidth + 0.001f) {
            lineWords.emplace_back(first, w - 1);
            first = w;
            width = 0;
        }
        width += words[w].width + words[w].spaceAfter;
        if (words[w].newlineAfter) {
            lineWords.emplace_back(first, w);
            first = w + 1;
            width = 0;
        }
    }
    if (first < words.size() || lineWords.empty()) lineWords.emplace_back(first, words.size() - 1);

    const float lineHeight = font.LineHeight() * style.lineSpacing * size;
    float widest = 0;
    for (size_t l = 0; l < lineWords.size(); ++l) {
        TextLine line;
        line.firstGlyph = layout.glyphs.size();
        // Extra line spacing is split evenly above and below the text: a natural height of 48 at
        // spacing 1.5 gives 72, with 12 added above.
        line.baseline = float(l) * lineHeight + font.Ascender() * size + (lineHeight - font.LineHeight() * size) * 0.5f;
        float pen = 0;
        const auto [from, to] = lineWords[l];
        for (size_t w = from; w <= to && w < words.size(); ++w) {
            for (size_t i = words[w].begin; i < words[w].end; ++i) {
                const GlyphInfo& glyph = font.Glyph(text[i]);
                // Glyphs without a page draw nothing but still move the pen.
                if (glyph.page >= 0) {
                    layout.glyphs.push_back({{pen + glyph.offset.x * size, line.baseline + glyph.offset.y * size},
                                             glyph.size * size,
                                             glyph.uv,
                                             glyph.page,
                                             glyph.color});
                }
                pen += (glyph.advance + style.letterSpacing) * size;
            }
            // Taken before the space is added, so a trailing space doesn't shift centred or
            // right-aligned lines.
            line.width = pen;
            if (w < to) pen += words[w].spaceAfter;
        }
        line.glyphCount = layout.glyphs.size() - line.firstGlyph;
        widest = std::max(widest, line.width);
        layout.lines.push_back(line);
    }
    layout.size = {style.maxWidth > 0 ? style.maxWidth : widest, float(layout.lines.size()) * lineHeight};
    for (const TextLine& line : layout.lines) {
        const float shift = style.align == TextAlign::Left     ? 0
                            : style.align == TextAlign::Center ? (layout.size.x - line.width) * 0.5f
                                                               : layout.size.x - line.width;
        for (size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g)
            layout.glyphs[g].position.x += shift;
    }
    return layout;
}

// Takes the widest line itself, as a wrapped layout reports maxWidth as its width.
Vec2 MeasureText(Font& font, std::string_view text, const TextStyle& style) {
    TextStyle unaligned = style;
    unaligned.align = TextAlign::Left;
    const TextLayout layout = LayoutText(font, text, unaligned);
    float widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, line.width);
    return {widest, layout.size.y};
}

float FitTextSize(Font& font, std::string_view text, Vec2 box, TextStyle style, float minSize) {
    const float largest = style.size;
    // The caller's maxWidth only switches wrapping on; the box gives the width.
    style.maxWidth = style.maxWidth > 0 ? box.x : 0;
    // Sizes are tried in steps of a twentieth: the result need only be a little under the best.
    for (float size = largest; size > minSize; size -= std::max(largest * 0.05f, 0.001f)) {
        // Each size needs a new layout, since wrapping depends on it. From 40 the sizes are 40,
        // 38, 36 and so on; minSize is returned without being measured.
        style.size = size;
        const Vec2 measured = MeasureText(font, text, style);
        if (measured.x <= box.x + 0.001f && measured.y <= box.y + 0.001f) return size;
    }
    return minSize;
}

}  // namespace lf
