#pragma once
// Draws the frame's camera-facing and flat effects for one camera: particles, trails, sprites and world text.
// Trails, sprites and texts are sorted back to front and merged into as few draws as their textures allow.
// Used only inside the renderer.
#include "engine/render/CameraContext.h"
#include "engine/render/GpuResources.h"

#include <vector>

namespace lf {

class EffectPass {
public:
    EffectPass();
    ~EffectPass();
    EffectPass(const EffectPass&) = delete;
    EffectPass& operator=(const EffectPass&) = delete;

    void Draw(const CameraContext& context, const RenderFrame& frame, Font* defaultFont, GpuResources& gpu,
              RenderStats& stats);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Rgba8 color;
        Rgba8 outline;
        Vec2 params;
    };
    struct Piece {
        float depth;
        int kind;  // 0 trail, 1 sprite, 2 text
        size_t index;
    };
    struct Run {
        const Texture* texture;
        BlendMode blend;
        uint32_t firstIndex;
        int indexCount;
    };
    struct ParticleInstance {
        Vec4 positionSize;
        Rgba8 color;
        float rotation;
    };
    // Particles of one texture and blend in a row: the first instance and the number of them.
    struct ParticleRun {
        const Texture* texture;
        BlendMode blend;
        size_t first, count;
    };

    void DrawParticles(const CameraContext& context, const RenderFrame& frame, GpuResources& gpu, RenderStats& stats);
    void AddTrail(const CameraContext& context, const TrailDraw& trail);
    void AddSprite(const CameraContext& context, const SpriteDraw& sprite);
    void AddText(const CameraContext& context, const WorldText& text, Font& font);
    void Begin(const Texture* texture, BlendMode blend);
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    GlProgram _particleProgram;
    GlProgram _quadProgram;
    SquareBatch _particleSquares{sizeof(ParticleInstance)};
    uint32_t _quadArray = 0, _quadVertices = 0, _quadIndices = 0;
    std::vector<Piece> _pieces;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Run> _runs;
    std::vector<ParticleInstance> _particles;
    std::vector<ParticleRun> _particleRuns;
};

}  // namespace lf
