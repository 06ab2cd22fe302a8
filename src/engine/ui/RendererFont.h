#pragma once
// The renderer's font as the UI measures it, so that texts are laid out with the metrics they are drawn with.
#include "engine/ui/IFontMetrics.h"

namespace lf {

class Font;

class RendererFont final : public IFontMetrics {
public:
    explicit RendererFont(Font& font) : _font(font) {}

    Font& Face() const { return _font; }

    float Advance(char32_t codepoint) override;
    float Ascender() const override;
    float Descender() const override;
    float LineHeight() const override;
    std::string_view Name() const override;

private:
    Font& _font;
};

}  // namespace lf
