#pragma once
// What the UI needs to know of a typeface to lay text out: advances and vertical metrics, in ems (1 = the font
// size). The drawing side's fonts serve it; FixedPitchFont stands in where none is loaded.
#include <string_view>

namespace lf {

class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;

    // Not const: a font may rasterise a glyph on first use.
    virtual float Advance(char32_t codepoint) = 0;
    virtual float Ascender() const = 0;
    virtual float Descender() const = 0;  // negative: below the baseline
    virtual float LineHeight() const = 0;
    virtual std::string_view Name() const = 0;
};

}  // namespace lf
