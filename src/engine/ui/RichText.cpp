/*
 * Turns marked-up UTF-8 into styled spans in one scan from left to right. A known tag first
 * flushes the literal text before it under the style in force so far, and only then changes the
 * style; everything else stays literal. Colours and scales are stacks and bold is a counter, so
 * closing a nested tag brings back the outer value. The two UTF-8 converters at the end stand
 * apart from the parser, which uses the decoder because spans hold code points.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace lf {
namespace {

// The tags open at the scan position, the innermost at the back. An empty stack means the text's
// own colour or a scale of 1. The kinds are kept apart, so <b><color=red>x</b></color> closes
// properly in either order.
struct Style {
    std::vector<Color> colors;
    std::vector<float> scales;
    int bold = 0;
};

// All of the digits must be used up: an empty string, a sign or a "0x" prefix fails instead of
// giving a partial value.
std::optional<uint32_t> ParseHex(std::string_view digits) {
    uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<Color> ParseColor(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // The few colour names that markup written by hand uses.
    static constexpr std::pair<std::string_view, uint32_t> named[] = {
        {"white", 0xFFFFFF}, {"black", 0x000000}, {"red", 0xFF0000},
        {"green", 0x00FF00}, {"blue", 0x0000FF},  {"yellow", 0xFFEB04},
    };
    for (auto [name, rgb] : named)
        if (value == name) return Color::Rgb(rgb);
    // Seven characters are '#' and six digits, nine add two for alpha: "#FF000080" is red with
    // alpha 128 / 255, about 0.5.
    if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    auto rgb = ParseHex(value.substr(1, 6));
    if (!rgb) return std::nullopt;
    float alpha = 1;
    if (value.size() == 9) {
        auto a = ParseHex(value.substr(7, 2));
        if (!a) return std::nullopt;
        alpha = float(*a) / 255.0f;
    }
    return Color::Rgb(*rgb, alpha);
}

std::optional<float> ParseNumber(std::string_view value) {
    float number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Written as !(number >= 0) so that NaN, which from_chars can read, fails along with negative
    // numbers.
    if (error != std::errc() || end != value.data() + value.size() || !(number >= 0)) return std::nullopt;
    return number;
}

class Parser {
public:
    // Absolute sizes are divided by the base size, so one that is not positive becomes 1.
    Parser(float baseSize) : _baseSize(baseSize > 0 ? baseSize : 1) {}

    // In "Hi <b>you</b>" the tag at 3 flushes "Hi " and moves literalStart to 6, the tag at 9
    // flushes "you" in bold, and the last AddText gets an empty rest, which adds nothing.
    std::vector<RichSpan> Run(std::string_view text) {
        size_t literalStart = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '<') continue;
            const size_t close = text.find('>', i + 1);
            if (close == std::string_view::npos) break;
            // After an unknown tag only i moves on, by one character, so a later '<' before the
            // same '>' gets its turn: in "a < b <b>" the first try, " b <b", fails and the second,
            // "b", applies.
            if (!ApplyTag(text.substr(i + 1, close - i - 1), text.substr(literalStart, i - literalStart))) continue;
            literalStart = close + 1;
            i = close;
        }
        AddText(text.substr(literalStart));
        return std::move(_spans);
    }

private:
    // Applies a known tag, after adding the text before it; false for anything else.
    bool ApplyTag(std::string_view tag, std::string_view before) {
        auto valueOf = [&](std::string_view name) -> std::optional<std::string_view> {
            if (tag.size() <= name.size() || tag.substr(0, name.size()) != name || tag[name.size()] != '=')
                return std::nullopt;
            return tag.substr(name.size() + 1);
        };
        if (tag == "b") return Then(before, [&] { ++_style.bold; });
        // A surplus closing tag is swallowed; without the floor at 0 it would cancel the next <b>.
        if (tag == "/b") return Then(before, [&] { _style.bold = std::max(0, _style.bold - 1); });
        if (tag == "/color") return Then(before, [&] { PopBack(_style.colors); });
        if (tag == "/size") return Then(before, [&] { PopBack(_style.scales); });
        if (auto value = valueOf("color")) {
            auto color = ParseColor(*value);
            return color && Then(before, [&] { _style.colors.push_back(*color); });
        }
        if (auto value = valueOf("size")) {
            const bool percent = !value->empty() && value->back() == '%';
            auto number = ParseNumber(percent ? value->substr(0, value->size() - 1) : *value);
            // Both forms are relative to the text's font size, not to an enclosing <size>: with a
            // base of 40, <size=60> and <size=150%> each push 1.5, and nesting does not multiply.
            return number &&
                   Then(before, [&] { _style.scales.push_back(percent ? *number / 100 : *number / _baseSize); });
        }
        if (auto value = valueOf("sprite")) {
            int index = -1;
            auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), index);
            if (error != std::errc() || end != value->data() + value->size() || index < 0) return false;
            // Pushed directly, because AddText drops empty text. The sprite index also keeps later
            // text from merging into this span.
            return Then(before, [&] {
                RichSpan span = Current();
                span.sprite = index;
                _spans.push_back(span);
            });
        }
        return false;
    }

    // Returns true so that callers can chain it behind a value check with &&: a bad value stops
    // before anything is flushed, and the whole tag stays literal.
    template <typename Change>
    bool Then(std::string_view before, Change change) {
        AddText(before);
        change();
        return true;
    }

    template <typename T>
    static void PopBack(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
    }

    RichSpan Current() const {
        RichSpan span;
        span.hasColor = !_style.colors.empty();
        if (span.hasColor) span.color = _style.colors.back();
        span.scale = _style.scales.empty() ? 1.0f : _style.scales.back();
        span.bold = _style.bold > 0;
        return span;
    }

    void AddText(std::string_view text) {
        if (text.empty()) return;
        RichSpan span = Current();
        span.text = DecodeUtf8ToCodepoints(text);
        if (!_spans.empty()) {
            RichSpan& last = _spans.back();
            // Tags that change nothing in the end leave no seam: "a<b></b>b" becomes the single
            // span "ab".
            if (last.sprite < 0 && last.hasColor == span.hasColor && last.color == span.color &&
                last.scale == span.scale && last.bold == span.bold) {
                last.text += span.text;
                return;
            }
        }
        _spans.push_back(std::move(span));
    }

    float _baseSize;
    Style _style;
    std::vector<RichSpan> _spans;
};

}  // namespace

std::vector<RichSpan> ParseRichText(std::string_view text, float baseSize) { return Parser(baseSize).Run(text); }

std::vector<RichSpan> PlainSpans(std::string_view text) {
    if (text.empty()) return {};
    RichSpan span;
    span.text = DecodeUtf8ToCodepoints(text);
    return {span};
}

// A malformed byte yields U+FFFD and moves on by one byte only, so decoding picks up again at the
// next lead byte: E2 82 41 gives two U+FFFD and then 'A'. The well-formed E2 82 AC builds 2, then
// 0x82, then 0x20AC.
std::u32string DecodeUtf8ToCodepoints(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        // Checked before the loop, so that a sequence cut off at the end is not read past the
        // text.
        bool valid = length > 0 && i + size_t(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + size_t(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(valid ? c : U'\uFFFD');
        i += valid ? size_t(length) : 1;
    }
    return out;
}

// The reverse of the decoder: U+20AC is below 0x10000 and gives the three bytes E2 82 AC.
std::string EncodeCodepointsToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace lf
