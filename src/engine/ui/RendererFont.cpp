/*
 * Takes glyph advances and the name from the face that is drawn, but all vertical metrics from the
 * line-box face, which may be another font.
 */
#include "engine/ui/RendererFont.h"

#include "engine/render/Font.h"

namespace lf {

float RendererFont::Advance(char32_t codepoint) { return _font.Glyph(codepoint).advance; }
float RendererFont::Ascender() const { return _lineBox.Ascender(); }
float RendererFont::Descender() const { return _lineBox.Descender(); }
float RendererFont::LineHeight() const { return _lineBox.LineHeight(); }
std::string_view RendererFont::Name() const { return _font.Name(); }

}  // namespace lf
