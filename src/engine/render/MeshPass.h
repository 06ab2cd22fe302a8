#pragma once
// Draws the frame's meshes for one camera: opaque ones batched by mesh and material into instanced draws, far
// ones that may be flat as pictures, the outlines of near flagged ones, the blob shadows, then the transparent
// ones back to front.
// Used only inside the renderer.
#include "engine/render/CameraContext.h"
#include "engine/render/FlatPictures.h"
#include "engine/render/GpuResources.h"

#include <utility>
#include <vector>

namespace lf {

class MeshPass {
public:
    MeshPass();
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    // Before any camera draws: pictures what may be drawn flat far away.
    void Prepare(const RenderFrame& frame, GpuResources& gpu);
    void DrawOpaque(const CameraContext& context, std::span<const MeshDraw> meshes, GpuResources& gpu,
                    RenderStats& stats);
    // After the opaque pass of the same camera, whose visible set it reuses.
    void DrawTransparent(const CameraContext& context, std::span<const MeshDraw> meshes, GpuResources& gpu,
                         RenderStats& stats);

private:
    struct Instance {
        float rows[12];  // the placement's first three rows; the fourth of an affine one is 0, 0, 0, 1
        float tint[4];
        float params[4];  // progress, emission, bounce, recoil
        float pose[16];   // cosine and sine of the joints: legs, arms, head and waist, roll and fall
        float flags[4];   // outlined by the finishing pass
    };
    struct Visible {
        const MeshDraw* draw;
        const Mesh* mesh;  // after the choice of detail
        float distance;
        float depth;
        bool outlined;
    };
    struct Batch {
        const Mesh* mesh;
        const Material* material;
        uint32_t firstInstance;
        int count;
        bool outline;
        bool dissolving;  // some instance has broken partly away, which costs a test on every pixel
        float nearest;    // depth of the nearest instance
    };

    static bool Dissolving(const Visible& item) { return item.draw->properties.progress > 0; }
    void Collect(const CameraContext& context, std::span<const MeshDraw> meshes);
    void AddBatches(const std::vector<Visible>& items, bool outline);
    void SetBatchUniforms(bool outlineKeys, const GlProgram& program, const Batch& batch) const;
    static Instance Unplaced();
    void Upload();
    void DrawBatches(const CameraContext& context, size_t from, size_t to, GpuResources& gpu, RenderStats& stats);
    void DrawShadows(const CameraContext& context, RenderStats& stats);
    const GlProgram& Program(const Batch& batch) const {
        return _programs[(batch.mesh->isFigure ? 1 : 0) + (batch.outline ? 2 : 0) + (batch.dissolving ? 4 : 0)];
    }

    GlProgram _programs[8];
    GlProgram _blobProgram;
    FlatPictures _flat;
    uint32_t _instanceBuffer = 0;
    SquareBatch _blobSquares{sizeof(Vec4)};  // centre, radius
    std::vector<Visible> _opaque, _transparent, _outlined;
    std::vector<Instance> _instances;
    std::vector<Batch> _batches;
    std::vector<Vec4> _blobs;
    std::pair<size_t, size_t> _transparentBatches{0, 0};
};

}  // namespace lf
