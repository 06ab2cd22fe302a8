/*
 * Draws a frame's blended things: particles first, then trails, sprites and texts as one
 * back-to-front list. Draw collects the visible pieces, sorts them by depth, and has AddTrail,
 * AddSprite and AddText append vertices and indices to shared arrays. Begin starts a new run
 * whenever texture or blend changes, and all runs go up in one upload with a draw call each.
 * Particles keep the frame's order and have their own program and square batch. The scratch arrays
 * are members that are cleared and refilled on each Draw.
 */
#include "engine/render/EffectPass.h"

#include "engine/render/Font.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace lf {
namespace {

// Reaches the shader as a float: once per run in uMode for particles, per vertex in params for
// quads, so quads of different modes can share a draw.
enum Mode { Textured = 0, FieldGlyph = 1, ColorGlyph = 2, SoftDot = 3, Ribbon = 4 };

// The shader's outline threshold, from a width in ems: the field spans FieldReach ems on either side of 0.5.
float FieldOutline(float widthEm) { return std::clamp(widthEm / (2.0f * Font::FieldReach()), 0.0f, 0.48f); }

// Keeps the transform's place and its scale, read as axis lengths, but takes the camera's axes in
// place of its rotation. Lengths have no sign, so a mirroring scale comes out positive.
Mat4 FacingCamera(const Mat4& transform, const CameraContext& context) {
    const Vec3 scale(glm::length(Vec3(transform[0])), glm::length(Vec3(transform[1])), glm::length(Vec3(transform[2])));
    Mat4 m(1.0f);
    m[0] = Vec4(context.right * scale.x, 0);
    m[1] = Vec4(context.up * scale.y, 0);
    m[2] = Vec4(context.forward * scale.z, 0);
    m[3] = transform[3];
    return m;
}

}  // namespace

EffectPass::EffectPass() {
    _particleProgram = GlProgram(shaders::ParticleVertex, shaders::QuadFragment);
    _quadProgram = GlProgram(shaders::QuadVertex, shaders::QuadFragment);
    _particleSquares.Attribute(1, 4, GL_FLOAT, false, offsetof(ParticleInstance, positionSize));
    _particleSquares.Attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(ParticleInstance, color));
    _particleSquares.Attribute(3, 1, GL_FLOAT, false, offsetof(ParticleInstance, rotation));

    glGenVertexArrays(1, &_quadArray);
    glGenBuffers(1, &_quadVertices);
    glGenBuffers(1, &_quadIndices);
    glBindVertexArray(_quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, _quadVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIndices);
    const auto quadStride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, quadStride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, quadStride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, quadStride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, quadStride,
                          reinterpret_cast<const void*>(offsetof(Vertex, outline)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, quadStride,
                          reinterpret_cast<const void*>(offsetof(Vertex, params)));
    glBindVertexArray(0);
}

EffectPass::~EffectPass() {
    glDeleteVertexArrays(1, &_quadArray);
    glDeleteBuffers(1, &_quadVertices);
    glDeleteBuffers(1, &_quadIndices);
}

void EffectPass::Draw(const CameraContext& context, const RenderFrame& frame, Font* defaultFont, GpuResources& gpu,
                      RenderStats& stats) {
    glEnable(GL_DEPTH_TEST);
    // Depth is tested but not written: nearer surfaces already in the depth buffer hide these
    // pieces, while the pieces never cut holes into one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    DrawParticles(context, frame, gpu, stats);

    _pieces.clear();
    for (size_t i = 0; i < frame.trails.size(); ++i) {
        const auto& trail = frame.trails[i];
        // AddTrail divides by the point count less one, so a single point must not get past here.
        if (trail.points.size() < 2 || !context.Sees(trail.layer)) continue;
        // The middle point stands for the whole trail in the sort; with 5 points that is index 2.
        _pieces.push_back({context.Depth(trail.points[trail.points.size() / 2].position), 0, i});
    }
    for (size_t i = 0; i < frame.sprites.size(); ++i) {
        if (!context.Sees(frame.sprites[i].layer)) continue;
        _pieces.push_back({context.Depth(Vec3(frame.sprites[i].transform[3])), 1, i});
    }
    for (size_t i = 0; i < frame.texts.size(); ++i) {
        const auto& text = frame.texts[i];
        if (!context.Sees(text.layer) || text.text.empty() || !(text.font || defaultFont)) continue;
        _pieces.push_back({context.Depth(Vec3(text.transform[3])), 2, i});
    }
    std::sort(_pieces.begin(), _pieces.end(), [](const Piece& a, const Piece& b) {
        // Farthest first, since blending needs what lies behind to be there already. Equal depths
        // fall back to kind and index, because std::sort is not stable and could otherwise order
        // them arbitrarily.
        return a.depth != b.depth ? a.depth > b.depth : std::tie(a.kind, a.index) < std::tie(b.kind, b.index);
    });
    _vertices.clear();
    _indices.clear();
    _runs.clear();
    for (const Piece& piece : _pieces) {
        // Only the reference point is measured, so the margin of 1 keeps a piece whose centre is
        // just behind the camera but whose body reaches into view.
        if (piece.depth < -1) continue;  // behind the camera
        if (piece.kind == 0) AddTrail(context, frame.trails[piece.index]);
        if (piece.kind == 1) AddSprite(context, frame.sprites[piece.index]);
        if (piece.kind == 2) {
            const auto& text = frame.texts[piece.index];
            AddText(context, text, text.font ? *text.font : *defaultFont);
        }
    }
    if (!_runs.empty()) {
        _quadProgram.Use();
        context.Apply(_quadProgram);
        _quadProgram.Set("uTexture", 0);
        glBindVertexArray(_quadArray);
        glBindBuffer(GL_ARRAY_BUFFER, _quadVertices);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(Vertex)), _vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_indices.size() * sizeof(uint32_t)), _indices.data(),
                     GL_STREAM_DRAW);
        for (const Run& run : _runs) {
            glBindTexture(GL_TEXTURE_2D, run.texture ? gpu.Texture(*run.texture).texture : gpu.WhiteTexture());
            SetBlend(run.blend);
            DrawIndexed(stats, GL_TRIANGLES, run.indexCount,
                        reinterpret_cast<const void*>(size_t(run.firstIndex) * sizeof(uint32_t)));
        }
        glBindVertexArray(0);
    }
    glDepthMask(GL_TRUE);
    SetBlend(BlendMode::Opaque);
}

// Every particle of the frame goes up in one buffer; batches that follow one another with the same look are one
// draw, in the order the frame gives them.
void EffectPass::DrawParticles(const CameraContext& context, const RenderFrame& frame, GpuResources& gpu,
                               RenderStats& stats) {
    _particles.clear();
    _particleRuns.clear();
    for (const ParticleBatch& batch : frame.particles) {
        if (batch.particles.empty() || !context.Sees(batch.layer)) continue;
        const BlendMode blend = batch.blend == BlendMode::Opaque ? BlendMode::Alpha : batch.blend;
        // Only neighbours merge: looks A, A, B, A give three runs, as joining the last to the
        // first would change the order of blending.
        if (_particleRuns.empty() || _particleRuns.back().texture != batch.texture ||
            _particleRuns.back().blend != blend) {
            _particleRuns.push_back({batch.texture, blend, _particles.size(), 0});
        }
        for (const Particle& p : batch.particles)
            _particles.push_back({Vec4(p.position, p.size), ToRgba8(p.color), p.rotation});
        _particleRuns.back().count += batch.particles.size();
    }
    if (_particles.empty()) return;
    _particleProgram.Use();
    context.Apply(_particleProgram);
    _particleProgram.Set("uTexture", 0);
    _particleProgram.Set("uCameraRight", context.right);
    _particleProgram.Set("uCameraUp", context.up);
    _particleSquares.Upload(_particles);
    for (const ParticleRun& run : _particleRuns) {
        // Runs without a texture switch to SoftDot and bind the white texture, so the sampler does
        // not keep the previous run's.
        _particleProgram.Set("uMode", float(run.texture ? Textured : SoftDot));
        glBindTexture(GL_TEXTURE_2D, run.texture ? gpu.Texture(*run.texture).texture : gpu.WhiteTexture());
        SetBlend(run.blend);
        _particleSquares.Draw(stats, run.first, run.count);
    }
}

// Must come before AddQuad, which extends the last run. The run keeps only a pointer, so the
// texture must live until Draw has issued it.
void EffectPass::Begin(const Texture* texture, BlendMode blend) {
    if (blend == BlendMode::Opaque) blend = BlendMode::Alpha;
    if (!_runs.empty() && _runs.back().texture == texture && _runs.back().blend == blend) return;
    _runs.push_back({texture, blend, uint32_t(_indices.size()), 0});
}

// The corners go round the quad, and the triangles a b c and a c d share its diagonal. With 8
// vertices present the new indices are 8, 9, 10, 8, 10, 11.
void EffectPass::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto base = uint32_t(_vertices.size());
    _vertices.insert(_vertices.end(), {a, b, c, d});
    _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    _runs.back().indexCount += 6;
}

void EffectPass::AddTrail(const CameraContext& context, const TrailDraw& trail) {
    Begin(nullptr, trail.blend);
    const auto& points = trail.points;
    const size_t n = points.size();
    auto edges = [&](size_t i, Vertex& left, Vertex& right) {
        const Vec3 p = points[i].position;
        // The direction comes from the neighbours on both sides; at either end the point itself
        // takes the place of the missing one.
        Vec3 tangent = points[std::min(i + 1, n - 1)].position - points[i > 0 ? i - 1 : 0].position;
        // Perpendicular to both the trail and the line of sight, so the ribbon turns its flat side
        // to the camera.
        Vec3 side = glm::cross(tangent, p - context.position);
        const float length = glm::length(side);
        // The cross product vanishes when the neighbours coincide or the trail runs straight at
        // the camera; the camera's right axis then gives a usable side. Width 0.2 puts each edge
        // 0.1 from the centre line.
        side = length > 1e-6f ? side / length * (points[i].width * 0.5f) : context.right * (points[i].width * 0.5f);
        const Rgba8 color = ToRgba8(points[i].color);
        const float u = float(i) / float(n - 1);
        left = {p - side, {u, 0}, color, {}, {Ribbon, 0}};
        right = {p + side, {u, 1}, color, {}, {Ribbon, 0}};
    };
    Vertex l0, r0, l1, r1;
    edges(0, l0, r0);
    for (size_t i = 1; i < n; ++i) {
        edges(i, l1, r1);
        AddQuad(l0, l1, r1, r0);
        l0 = l1, r0 = r1;
    }
}

void EffectPass::AddSprite(const CameraContext& context, const SpriteDraw& sprite) {
    Begin(sprite.texture, sprite.blend);
    const Mat4 m = sprite.billboard ? FacingCamera(sprite.transform, context) : sprite.transform;
    Vec4 uv = sprite.uv;
    // uv holds left, top, right, bottom, as the corners below use it; a flipped texture turns (0,
    // 0, 1, 1) into (0, 1, 1, 0).
    if (sprite.texture && sprite.texture->FlippedY()) uv = {uv.x, 1 - uv.y, uv.z, 1 - uv.w};
    // The pivot lands on the transform's origin: size (2, 1) with pivot (0.5, 0) spans x from -1
    // to 1 and y from 0 to 1.
    const Vec2 low = -sprite.pivot * sprite.size, high = (Vec2(1.0f) - sprite.pivot) * sprite.size;
    const Rgba8 color = ToRgba8(sprite.color);
    auto at = [&](float x, float y, float u, float v) {
        return Vertex{Vec3(m * Vec4(x, y, 0, 1)), {u, v}, color, {}, {Textured, 0}};
    };
    AddQuad(at(low.x, low.y, uv.x, uv.w), at(low.x, high.y, uv.x, uv.y), at(high.x, high.y, uv.z, uv.y),
            at(high.x, low.y, uv.z, uv.w));
}

void EffectPass::AddText(const CameraContext& context, const WorldText& text, Font& font) {
    TextStyle style;
    style.size = text.size;
    style.align = text.align;
    const TextLayout layout = LayoutText(font, text.text, style);
    const Mat4 m = text.billboard ? FacingCamera(text.transform, context) : text.transform;
    // The aligned edge or centre sits on the transform's origin: a centred layout 4 wide shifts
    // every glyph left by 2.
    const float anchorX = text.align == TextAlign::Left     ? 0
                          : text.align == TextAlign::Center ? layout.size.x * 0.5f
                                                            : layout.size.x;
    const float anchorY = layout.size.y * 0.5f;
    const Rgba8 fill = ToRgba8(text.color), edge = ToRgba8(text.outlineColor);
    const Vec2 field{FieldGlyph, FieldOutline(text.outlineWidth)};
    const Vec2 picture{ColorGlyph, 0};
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Glyphs may lie on different pages, so each one asks for its run; Begin adds one only
        // when the page or blend differs from the last.
        Begin(font.Pages()[size_t(glyph.page)].get(), BlendMode::Alpha);
        // Layout y grows downward and the transform's y upward, hence the flip: in a layout 2
        // high, a glyph at y 0 has its top at 1.
        const Vec2 p0{glyph.position.x - anchorX, anchorY - glyph.position.y};
        const Vec2 p1{p0.x + glyph.size.x, p0.y - glyph.size.y};
        const Vec2 params = glyph.color ? picture : field;
        auto at = [&](float x, float y, float u, float v) {
            return Vertex{Vec3(m * Vec4(x, y, 0, 1)), {u, v}, fill, edge, params};
        };
        AddQuad(at(p0.x, p1.y, glyph.uv.x, glyph.uv.w), at(p0.x, p0.y, glyph.uv.x, glyph.uv.y),
                at(p1.x, p0.y, glyph.uv.z, glyph.uv.y), at(p1.x, p1.y, glyph.uv.z, glyph.uv.w));
    }
}

}  // namespace lf
