#include "engine/ui/RendererFont.h"

#include "engine/render/Font.h"

namespace lf {

float RendererFont::Advance(char32_t codepoint) { return _font.Glyph(codepoint).advance; }
float RendererFont::Ascender() const { return _font.Ascender(); }
float RendererFont::Descender() const { return _font.Descender(); }
float RendererFont::LineHeight() const { return _font.LineHeight(); }
std::string_view RendererFont::Name() const { return _font.Name(); }

}  // namespace lf
