#pragma once
// The GPU copies of meshes and textures, made on first use and renewed when their revision changes. Entries that
// have not been used for a while are freed, so meshes and textures need not tell the renderer when they die.
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <unordered_map>

namespace lf {

struct GpuMesh {
    uint32_t vertexArray = 0;
    uint32_t vertexBuffer = 0;
    uint32_t indexBuffer = 0;
    int indexCount = 0;
};

struct GpuTexture {
    uint32_t texture = 0;
    uint32_t framebuffer = 0;  // render targets only
    uint32_t depthBuffer = 0;
    glm::ivec2 size{0, 0};
};

class GpuResources {
public:
    GpuResources();
    ~GpuResources();
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;

    // The vertex array binds the mesh's own attributes (locations 0 to 4); instance attributes are the caller's.
    const GpuMesh& Mesh(const lf::Mesh& mesh);
    const GpuTexture& Texture(const lf::Texture& texture);
    // A plain white texture, for quads without one.
    uint32_t WhiteTexture() const { return _white; }

    // Frees what has not been asked for in the last `maxIdleFrames` frames.
    void EndFrame(uint32_t maxIdleFrames = 120);
    size_t MeshCount() const { return _meshes.size(); }

private:
    struct MeshEntry {
        GpuMesh gpu;
        uint32_t revision = 0;
        uint32_t lastUsed = 0;
    };
    struct TextureEntry {
        GpuTexture gpu;
        uint32_t revision = 0;
        uint32_t lastUsed = 0;
    };
    void Upload(const lf::Mesh& mesh, GpuMesh& gpu);
    void Upload(const lf::Texture& texture, GpuTexture& gpu);
    static void Free(GpuMesh& gpu);
    static void Free(GpuTexture& gpu);

    std::unordered_map<uint64_t, MeshEntry> _meshes;
    std::unordered_map<uint64_t, TextureEntry> _textures;
    uint32_t _frame = 1;
    uint32_t _white = 0;
};

}  // namespace lf
