/*
 * Turns characters into atlas cells and em-based metrics through FreeType. A character's first
 * request picks a face, renders the glyph, finds it a cell on the last page and copies the pixels
 * there; later requests read the stored result. Outline glyphs become distance fields in the alpha
 * channel, while colour bitmaps are shrunk and stored as straight RGBA. The library handle must
 * outlive the faces opened from it, which fixes the order of every teardown here.
 */
#include "engine/render/Font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

constexpr int PageSize = 1024;
constexpr int Padding = 1;

FT_Library AsLibrary(void* library) { return static_cast<FT_Library>(library); }

}  // namespace

struct Font::Face {
    FT_Face face = nullptr;
    bool color = false;
    float pixelsPerEm = RasterSize;
    ~Face() { FT_Done_Face(face); }
};

Font::Font(const std::vector<std::string>& files) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw FontError("FreeType does not start");
    _library = library;
    FT_Int spread = FieldSpread;
    FT_Property_Set(library, "sdf", "spread", &spread);
    for (const auto& file : files) {
        auto face = std::make_unique<Face>();
        if (FT_New_Face(library, file.c_str(), 0, &face->face) != 0) {
            // The destructor does not run when a constructor throws, so the faces already opened
            // are released here, while their library still exists.
            _faces.clear();
            FT_Done_FreeType(library);
            throw FontError(fmt::format("Cannot open the font file {}", file));
        }
        // A colour face without fixed bitmap sizes is treated as an outline face.
        face->color = FT_HAS_COLOR(face->face) && face->face->num_fixed_sizes > 0;
        if (face->color) {
            FT_Select_Size(face->face, 0);
            // FreeType gives this size in 1/64 pixel: 6976 means 109 pixels per em.
            face->pixelsPerEm = float(face->face->available_sizes[0].y_ppem) / 64.0f;
        } else {
            FT_Set_Pixel_Sizes(face->face, 0, RasterSize);
        }
        _faces.push_back(std::move(face));
    }
    if (_faces.empty()) {
        FT_Done_FreeType(library);
        throw FontError("A font needs at least one face");
    }
    const FT_Face first = _faces[0]->face;
    _name =
        fmt::format("{} {}", first->family_name ? first->family_name : "?", first->style_name ? first->style_name : "");
    // Faces that cannot be scaled may report 0 units; the default metrics then stay.
    if (first->units_per_EM > 0) {
        const float em = float(first->units_per_EM);
        _ascender = float(first->ascender) / em;
        _descender = float(first->descender) / em;
        _lineHeight = float(first->height) / em;
    }
}

Font::~Font() {
    // FT_Done_FreeType also frees faces still open, so leaving them to member destruction would
    // free them twice.
    _faces.clear();
    FT_Done_FreeType(AsLibrary(_library));
}

bool Font::HasGlyph(char32_t codepoint) const {
    return std::any_of(_faces.begin(), _faces.end(),
                       [&](const auto& face) { return FT_Get_Char_Index(face->face, codepoint) != 0; });
}

// The reference stays valid as more glyphs are added, because unordered_map does not move its
// elements. Blank results are stored too, so a character that cannot be drawn is not tried again.
const GlyphInfo& Font::Glyph(char32_t codepoint) {
    auto it = _glyphs.find(codepoint);
    if (it == _glyphs.end()) it = _glyphs.emplace(codepoint, Rasterise(codepoint)).first;
    return it->second;
}

// Packs cells left to right on shelves as tall as their tallest cell. A full row starts a new
// shelf below, and a shelf that would run off the bottom starts a new page. A 30 x 40 glyph on an
// empty page gets corner (1, 1), moves the pen to x = 31 and makes the shelf 41 high.
int Font::Allocate(int w, int h, glm::ivec2& corner) {
    if (w + Padding > PageSize || h + Padding > PageSize) return -1;
    if (_pages.empty() || _shelf.x + w + Padding > PageSize) {
        _shelf = {0, _shelf.y + _shelfHeight};
        _shelfHeight = 0;
    }
    if (_pages.empty() || _shelf.y + h + Padding > PageSize) {
        // Clear pixels are white, like those of outline glyphs, so blending across a glyph's edge
        // changes its alpha but not its colour.
        _pages.push_back(Texture::FromImage(Image(PageSize, PageSize, {255, 255, 255, 0})));
        _shelf = {0, 0};
        _shelfHeight = 0;
    }
    corner = _shelf + Padding;
    _shelf.x += w + Padding;
    _shelfHeight = std::max(_shelfHeight, h + Padding);
    return int(_pages.size()) - 1;
}

GlyphInfo Font::Rasterise(char32_t codepoint) {
    GlyphInfo info;
    const Face* face = nullptr;
    FT_UInt index = 0;
    for (const auto& candidate : _faces) {
        index = FT_Get_Char_Index(candidate->face, codepoint);
        if (index) {
            face = candidate.get();
            break;
        }
    }
    if (!face) {  // nobody has it: leave a gap rather than a box
        // Control characters, the emoji variation selector and the zero-width joiner take no
        // width; other missing characters leave half an em.
        info.advance = codepoint < 0x20 || codepoint == 0xFE0F || codepoint == 0x200D ? 0.0f : 0.5f;
        return info;
    }
    FT_Face ft = face->face;
    if (FT_Load_Glyph(ft, index, face->color ? FT_LOAD_COLOR : FT_LOAD_NO_HINTING) != 0) return info;
    const float perEm = face->pixelsPerEm;
    // The advance is in 1/64 pixel: 1600 is 25 pixels, or 0.625 em at 40 pixels per em. It is set
    // before the exits below, so a space still moves the pen while its page stays -1.
    info.advance = float(ft->glyph->advance.x) / 64.0f / perEm;
    if (!face->color) {
        if (ft->glyph->outline.n_points == 0 || FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_SDF) != 0) return info;
    }
    const FT_Bitmap& bitmap = ft->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return info;
    // Colour glyphs come at one large size; they are shrunk to the outline glyphs' raster size.
    const float shrink = face->color ? float(RasterSize) / perEm : 1.0f;
    const int w = std::max(1, int(std::ceil(float(bitmap.width) * shrink)));
    const int h = std::max(1, int(std::ceil(float(bitmap.rows) * shrink)));
    glm::ivec2 corner{0, 0};
    const int page = Allocate(w, h, corner);
    if (page < 0) return info;
    Image& image = _pages[size_t(page)]->image;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Rgba8& out = image.At(corner.x + x, corner.y + y);
            if (!face->color) {
                out = {255, 255, 255, bitmap.buffer[y * bitmap.pitch + x]};
                continue;
            }
            // Average the source pixels under this one; the source is premultiplied BGRA.
            const int x0 = int(float(x) / shrink),
                      x1 = std::max(x0 + 1, std::min(int(bitmap.width), int(float(x + 1) / shrink)));
            // At a shrink of 40/109, target row 1 averages source rows 2 to 4. The range holds at
            // least one row, which can lie past the bitmap's end, so the loops check the bounds
            // again.
            const int y0 = int(float(y) / shrink),
                      y1 = std::max(y0 + 1, std::min(int(bitmap.rows), int(float(y + 1) / shrink)));
            float sum[4] = {0, 0, 0, 0};
            int count = 0;
            for (int sy = y0; sy < y1 && sy < int(bitmap.rows); ++sy) {
                for (int sx = x0; sx < x1 && sx < int(bitmap.width); ++sx) {
                    const uint8_t* p = bitmap.buffer + sy * bitmap.pitch + sx * 4;
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                    ++count;
                }
            }
            const float a = sum[3] / float(std::max(count, 1));
            // Divides the alpha back out: a mean of 64 under alpha 128 becomes 127. Zero alpha
            // gives 0 instead of a division by zero.
            auto straight = [&](float premultiplied) {
                return uint8_t(a > 0 ? std::min(255.0f, premultiplied / float(std::max(count, 1)) * 255.0f / a) : 0);
            };
            out = {straight(sum[2]), straight(sum[1]), straight(sum[0]), uint8_t(a)};
        }
    }
    _pages[size_t(page)]->Touch();
    // One atlas pixel in ems, 1/40 for both kinds of glyph. The offset below divides by perEm
    // alone because FreeType's bearings count pixels before shrinking.
    const float pixel = 1.0f / (perEm * shrink);
    info.offset = {float(ft->glyph->bitmap_left) / perEm, -float(ft->glyph->bitmap_top) / perEm};
    info.size = {float(w) * pixel, float(h) * pixel};
    info.uv = {float(corner.x) / PageSize, float(corner.y) / PageSize, float(corner.x + w) / PageSize,
               float(corner.y + h) / PageSize};
    info.page = page;
    info.color = face->color;
    return info;
}

}  // namespace lf
