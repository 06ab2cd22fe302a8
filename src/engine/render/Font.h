#pragma once
// A typeface with its fallbacks and its glyph atlas. Outline glyphs are kept as distance fields, so that one
// rasterisation serves every size and an outline of any width up to a fifth of the size; colour glyphs (emoji)
// are kept as pictures. Glyphs are rasterised on first use. Sizes and positions are in ems (1 = the font size).
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace lf {

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct GlyphInfo {
    float advance = 0;
    Vec2 offset{0.0f};  // top left of the quad from the pen on the baseline; y runs down
    Vec2 size{0.0f};
    Vec4 uv{0.0f};  // u0, v0, u1, v1 in the atlas page
    int page = -1;  // -1: nothing to draw (a space)
    bool color = false;
};

class Font {
public:
    // Pixels per em at which outline glyphs are rasterised, and the reach of their distance field in pixels.
    static constexpr int RasterSize = 40;
    static constexpr int FieldSpread = 8;

    // The faces in order of preference; a character comes from the first face that has it. Throws FontError
    // when a file cannot be opened.
    explicit Font(const std::vector<std::string>& files);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const GlyphInfo& Glyph(char32_t codepoint);
    bool HasGlyph(char32_t codepoint) const;
    // Of the first face, in ems.
    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; }  // negative: below the baseline
    float LineHeight() const { return _lineHeight; }
    // How far, in ems, the distance field reaches outside a glyph's edge.
    static constexpr float FieldReach() { return float(FieldSpread) / float(RasterSize); }

    const std::vector<std::shared_ptr<Texture>>& Pages() const { return _pages; }
    const std::string& Name() const { return _name; }

private:
    struct Face;
    GlyphInfo Rasterise(char32_t codepoint);
    // Finds room for a w x h cell; the page index, or -1 when the glyph is too large for a page.
    int Allocate(int w, int h, glm::ivec2& corner);

    void* _library = nullptr;
    std::vector<std::unique_ptr<Face>> _faces;
    std::unordered_map<char32_t, GlyphInfo> _glyphs;
    std::vector<std::shared_ptr<Texture>> _pages;
    glm::ivec2 _shelf{0, 0};  // pen of the packer on the last page
    int _shelfHeight = 0;
    float _ascender = 0.8f, _descender = -0.2f, _lineHeight = 1.2f;
    std::string _name;
};

}  // namespace lf
