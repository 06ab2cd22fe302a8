/*
 * Places styled spans in a box by turning them into a flat list of items, cutting that list into
 * lines and then positioning glyphs. Layouter runs these steps in that order for one font size,
 * each reading what the one before left in _items and _lines. LayOutText runs it once for a fixed
 * size, or repeatedly to find the largest size that fits. Items point into the caller's spans,
 * which must stay alive during the call; the returned block does not refer to them.
 */
#include "engine/ui/TextBlock.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/ui/FixedPitchFont.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/Sprite.h"

namespace lf {
namespace {

// Japanese and Chinese lines break between any two characters, but never so that a line begins with a closing
// mark or a small kana, nor ends with an opening bracket.
bool MustNotStartLine(char32_t c) {
    static constexpr std::u32string_view marks =
        U"、。，．・：；？！ー）」』】〉》〕…ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
    return marks.find(c) != std::u32string_view::npos;
}

bool MustNotEndLine(char32_t c) {
    static constexpr std::u32string_view marks = U"（「『【〈《〔";
    return marks.find(c) != std::u32string_view::npos;
}

constexpr float kSlack = 0.01f;  // rounding room when comparing widths
// Each step halves the range of sizes, so 20 to 60 is narrowed to 40 / 4096, about 0.01.
constexpr int kFitSteps = 12;

// One character or one inline sprite, measured at the size being tried. A sprite has codepoint 0,
// so the space and newline tests look at the span first.
struct Item {
    char32_t codepoint = 0;
    const RichSpan* span = nullptr;
    float size = 0;
    float advance = 0;
    Vec2 spriteSize{0.0f};
    bool IsSpace() const { return span->sprite < 0 && (codepoint == U' ' || codepoint == U'\t'); }
    bool IsNewline() const { return span->sprite < 0 && codepoint == U'\n'; }
};

struct Line {
    size_t first = 0, end = 0;  // items
};

class Layouter {
public:
    Layouter(IFontMetrics& font, std::span<const RichSpan> spans, const TextSettings& settings, Vec2 box,
             const SpriteSheet* sprites)
        : _font(font), _spans(spans), _settings(settings), _box(box), _sprites(sprites) {}

    TextBlock At(float size) {
        MakeItems(size);
        BreakLines();
        return Place(size);
    }

private:
    void MakeItems(float size) {
        _items.clear();
        const float height = size * (_font.Ascender() - _font.Descender());
        for (const RichSpan& span : _spans) {
            const float spanSize = size * span.scale;
            const float spacing = _settings.letterSpacing * spanSize;
            if (span.sprite >= 0) {
                const Sprite* sprite = _sprites ? _sprites->At(span.sprite) : nullptr;
                // A sprite is as tall as the font from ascender to descender; one that cannot be
                // found still takes up a square of that height.
                const float h = height * span.scale, w = h * (sprite ? sprite->Aspect() : 1.0f);
                _items.push_back({0, &span, spanSize, w + spacing, {w, h}});
                continue;
            }
            for (char32_t c : span.text) {
                const float advance = c == U'\n' ? 0 : _font.Advance(c) * spanSize + spacing;
                _items.push_back({c, &span, spanSize, advance, {}});
            }
        }
    }

    bool CanBreakBefore(size_t i) const {
        if (i == 0) return false;
        const Item& before = _items[i - 1];
        const Item& at = _items[i];
        // A space stays on the line it follows, where WidthOf leaves it out; the break comes after
        // it.
        if (at.IsSpace()) return false;
        if (before.IsSpace()) return true;
        if (MustNotStartLine(at.codepoint) || MustNotEndLine(before.codepoint)) return false;
        auto wide = [](const Item& item) { return item.span->sprite < 0 && FixedPitchFont::IsWide(item.codepoint); };
        // One wide neighbour is enough, so a line may break between a Latin letter and a kanji but
        // not between two Latin letters.
        return wide(before) || wide(at);
    }

    // Trailing spaces do not count, so they neither make a line too wide nor shift its alignment;
    // a range of spaces alone measures 0.
    float WidthOf(size_t first, size_t end) const {
        while (end > first && _items[end - 1].IsSpace()) --end;
        float width = 0;
        for (size_t i = first; i < end; ++i) width += _items[i].advance;
        return width;
    }

    void BreakLines() {
        _lines.clear();
        const bool wrap = _settings.wrap && _box.x > 0;
        const float limit = _box.x + kSlack;
        size_t start = 0;
        float width = 0;
        for (size_t i = 0; i < _items.size(); ++i) {
            const Item& item = _items[i];
            if (item.IsNewline()) {
                _lines.push_back({start, i});
                start = i + 1;
                width = 0;
                continue;
            }
            // A space that passes the limit does not wrap, and i > start keeps at least one item
            // on a wrapped line, so an item wider than the box is still placed.
            if (wrap && !item.IsSpace() && i > start && width + item.advance > limit && WidthOf(start, i) > 0) {
                // With a limit of 100 and characters 10 wide, "aaaa bbbbbbb" is too wide at the
                // sixth b. The search goes back to the first b, the line keeps "aaaa " and five
                // b's carry over with a width of 50. Without a break point cut stays at i and the
                // word is split there.
                size_t cut = i;
                for (size_t k = i; k > start; --k)
                    if (CanBreakBefore(k)) {
                        cut = k;
                        break;
                    }
                _lines.push_back({start, cut});
                start = cut;
                width = 0;
                for (size_t k = start; k < i; ++k) width += _items[k].advance;
            }
            width += item.advance;
        }
        // Also runs for empty text and after a final newline, so there is at least one line, if
        // only an empty one.
        _lines.push_back({start, _items.size()});
    }

    TextBlock Place(float size) {
        TextBlock block;
        block.fontSize = size;
        struct Metrics {
            float width, height, ascent;
        };
        std::vector<Metrics> metrics;
        metrics.reserve(_lines.size());
        float total = 0, widest = 0;
        for (const Line& line : _lines) {
            float biggest = 0;
            for (size_t i = line.first; i < line.end; ++i) biggest = std::max(biggest, _items[i].size);
            if (biggest == 0) biggest = size;
            const float height = biggest * _font.LineHeight() * _settings.lineSpacing;
            const float gap = (height - biggest * (_font.Ascender() - _font.Descender())) * 0.5f;
            metrics.push_back({WidthOf(line.first, line.end), height, gap + biggest * _font.Ascender()});
            total += height;
            widest = std::max(widest, metrics.back().width);
        }
        // Judged on all lines before any is dropped, so the size search in LayOutText sees whether
        // the whole text fits, whatever the overflow mode.
        block.overflows = total > _box.y + kSlack || widest > _box.x + kSlack;

        size_t shown = _lines.size();
        if (_settings.overflow != TextOverflow::Overflow && block.overflows) {
            float height = 0;
            shown = 0;
            while (shown < _lines.size() && height + metrics[shown].height <= _box.y + kSlack)
                height += metrics[shown++].height;
            // In a box 100 high, three lines of 40 leave two shown, as 80 fits and 120 does not.
            // Ellipsis keeps one line even when none fits, so that the dots have a place; Truncate
            // may show none.
            if (_settings.overflow == TextOverflow::Ellipsis) shown = std::max<size_t>(shown, 1);
            block.truncated = shown < _lines.size();
        }
        float shownHeight = 0;
        for (size_t l = 0; l < shown; ++l) shownHeight += metrics[l].height;

        const float hFraction = HorizontalFraction(_settings.alignment);
        // Negative when the lines shown are taller than the box: 120 in 100 with a fraction of 0.5
        // gives -10, and the text sticks out evenly at both ends.
        float top = (_box.y - shownHeight) * VerticalFraction(_settings.alignment);
        for (size_t l = 0; l < shown; ++l) {
            Line line = _lines[l];
            float width = metrics[l].width;
            const bool lastShown = l + 1 == shown;
            const bool ellipsis = _settings.overflow == TextOverflow::Ellipsis &&
                                  ((lastShown && block.truncated) || width > _box.x + kSlack);
            float dotsWidth = 0;
            if (ellipsis) {
                // Items are dropped from the local copy of the line until the rest and three dots
                // at the base size fit; in a box narrower than the dots, only the dots remain.
                dotsWidth = _font.Advance(U'.') * size * 3;
                while (line.end > line.first && WidthOf(line.first, line.end) + dotsWidth > _box.x + kSlack) --line.end;
                width = WidthOf(line.first, line.end) + dotsWidth;
                block.truncated = true;
            }
            TextBlockLine placed;
            placed.firstGlyph = block.glyphs.size();
            placed.width = width;
            placed.baseline = top + metrics[l].ascent;
            float pen = (_box.x - width) * hFraction;
            for (size_t i = line.first; i < line.end; ++i) {
                const Item& item = _items[i];
                if (!item.IsSpace()) block.glyphs.push_back(GlyphOf(item, pen, placed.baseline));
                pen += item.advance;
            }
            if (ellipsis) {
                pen = (_box.x - width) * hFraction + WidthOf(line.first, line.end);
                const RichSpan* style = line.end > line.first ? _items[line.end - 1].span : &_dotStyle;
                for (int d = 0; d < 3; ++d) {
                    Item dot{U'.', style, size, _font.Advance(U'.') * size, {}};
                    block.glyphs.push_back(GlyphOf(dot, pen, placed.baseline));
                    pen += dot.advance;
                }
            }
            placed.glyphCount = block.glyphs.size() - placed.firstGlyph;
            block.lines.push_back(placed);
            block.size.x = std::max(block.size.x, width);
            top += metrics[l].height;
        }
        block.size.y = shownHeight;
        return block;
    }

    TextGlyph GlyphOf(const Item& item, float pen, float baseline) const {
        TextGlyph glyph;
        glyph.codepoint = item.codepoint;
        glyph.size = item.size;
        glyph.hasColor = item.span->hasColor;
        glyph.color = item.span->color;
        glyph.bold = item.span->bold;
        if (item.span->sprite >= 0) {
            glyph.sprite = item.span->sprite;
            glyph.spriteSize = item.spriteSize;
            // A sprite is placed by its upper left corner, so it is raised from the baseline by
            // the ascender to line up with the top of the text.
            glyph.position = {pen, baseline - item.size * _font.Ascender()};
        } else {
            glyph.position = {pen, baseline};
        }
        return glyph;
    }

    IFontMetrics& _font;
    std::span<const RichSpan> _spans;
    const TextSettings& _settings;
    Vec2 _box;
    const SpriteSheet* _sprites;
    std::vector<Item> _items;
    std::vector<Line> _lines;
    RichSpan _dotStyle;
};

}  // namespace

TextBlock LayOutText(IFontMetrics& font, std::span<const RichSpan> spans, const TextSettings& settings, Vec2 box,
                     const SpriteSheet* sprites) {
    Layouter layouter(font, spans, settings, box, sprites);
    if (!settings.autoSize) return layouter.At(settings.fontSize);
    // If minSize exceeds maxSize, low equals high and one of the two returns below ends the
    // search.
    float low = std::min(settings.minSize, settings.maxSize), high = settings.maxSize;
    TextBlock best = layouter.At(high);
    if (!best.overflows) return best;
    TextBlock smallest = layouter.At(low);
    if (smallest.overflows) return smallest;
    // Fitting shrinks as the size grows; search for the largest size that fits.
    best = std::move(smallest);
    for (int step = 0; step < kFitSteps; ++step) {
        const float middle = (low + high) * 0.5f;
        TextBlock trial = layouter.At(middle);
        // Throughout the search low is a size that fits, high one that does not, and best is the
        // layout at low.
        if (trial.overflows) {
            high = middle;
        } else {
            low = middle;
            best = std::move(trial);
        }
    }
    return best;
}

}  // namespace lf
