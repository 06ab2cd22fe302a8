#pragma once
// The markup of UI texts: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>, <b> ... </b>, <size=N> or
// <size=N%> ... </size>, and <sprite=N>, an inline picture from the text's sprite sheet. Tags nest; a tag that
// is not one of these, or is not closed by '>', stays in the text as it was written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace lf {

struct RichSpan {
    std::u32string text;  // empty for a sprite
    int sprite = -1;
    bool hasColor = false;  // else the text's own colour
    Color color;
    float scale = 1;  // of the text's font size
    bool bold = false;

    friend bool operator==(const RichSpan&, const RichSpan&) = default;
};

// `baseSize` turns an absolute <size=N> into a scale. Adjacent runs of one style are merged.
std::vector<RichSpan> ParseRichText(std::string_view text, float baseSize);
// The text as one span, markup and all.
std::vector<RichSpan> PlainSpans(std::string_view text);

std::u32string DecodeUtf8ToCodepoints(std::string_view text);
std::string EncodeCodepointsToUtf8(std::u32string_view text);

}  // namespace lf
