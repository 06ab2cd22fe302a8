#pragma once
// The renderer's font as the UI measures it, so that texts are laid out with the metrics they are drawn with. A
// face may take its vertical metrics from another one, so that a face of other proportions lays out in the same
// line box and inline pictures keep their size.
#include "engine/ui/IFontMetrics.h"

namespace lf {

class Font;

class RendererFont final : public IFontMetrics {
public:
    explicit RendererFont(Font& font) : _font(font), _lineBox(font) {}
    RendererFont(Font& font, const Font& lineBox) : _font(font), _lineBox(lineBox) {}

    Font& Face() const { return _font; }

    float Advance(char32_t codepoint) override;
    float Ascender() const override;
    float Descender() const override;
    float LineHeight() const override;
    std::string_view Name() const override;

private:
    Font& _font;
    const Font& _lineBox;
};

}  // namespace lf
