/*
 * Keeps GL objects for meshes and textures in two maps keyed by resource id. Mesh() and Texture()
 * look up the entry, upload when it is new or its revision differs, and stamp it with the current
 * frame number. EndFrame() advances that number and frees entries whose stamp is too old, so it
 * should run once a frame. Uploads change GL bindings, so callers should bind their own state
 * after asking for a resource. A current GL context is needed from construction to destruction.
 */
#include "engine/render/GpuResources.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <map>
#include <tuple>
#include <vector>

namespace lf {
namespace {

// The interleaved layout of the vertex buffer, 44 bytes a vertex. Upload() takes its attribute
// offsets from here, so a changed field needs a matching attribute call. The bone is a float
// because it is fed through a float attribute.
struct GpuVertex {
    float position[3];
    float normal[3];
    uint8_t color[4];
    float smoothNormal[3];
    float bone;
};

// Flat-shaded meshes split their vertices at every edge; an outline pushed out along those normals would crack at
// the corners. Averaging the normals of vertices that share a place (and a bone) closes the hull.
std::vector<Vec3> SmoothNormals(const Mesh& mesh) {
    // Positions are keyed on a grid of 0.0001 units, so 0.5 becomes 5000 and tiny rounding
    // differences still meet in one sum. The bone is part of the key so that parts which move
    // separately do not share a normal.
    std::map<std::tuple<int32_t, int32_t, int32_t, uint8_t>, Vec3> sums;
    auto key = [](const MeshVertex& v) {
        return std::tuple{RoundToInt(v.position.x * 1e4f), RoundToInt(v.position.y * 1e4f),
                          RoundToInt(v.position.z * 1e4f), v.bone};
    };
    for (const auto& v : mesh.vertices) sums[key(v)] += v.normal;
    std::vector<Vec3> normals;
    normals.reserve(mesh.vertices.size());
    for (const auto& v : mesh.vertices) {
        const Vec3 sum = sums[key(v)];
        // Opposite normals, as on the two sides of a thin sheet, can cancel to zero. Normalizing
        // that would give NaN, so such a vertex keeps its own normal.
        normals.push_back(glm::dot(sum, sum) > 1e-12f ? glm::normalize(sum) : v.normal);
    }
    return normals;
}

}  // namespace

GpuResources::GpuResources() {
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and with a single level the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuResources::~GpuResources() {
    for (auto& [id, entry] : _meshes) Free(entry.gpu);
    for (auto& [id, entry] : _textures) Free(entry.gpu);
    glDeleteTextures(1, &_white);
}

// The reference stays valid until EndFrame() frees the entry. `added` is tested as well as the
// revision because a mesh that was never touched has revision 0, the same as a fresh entry.
const GpuMesh& GpuResources::Mesh(const lf::Mesh& mesh) {
    auto [it, added] = _meshes.try_emplace(mesh.Id());
    MeshEntry& entry = it->second;
    if (added || entry.revision != mesh.Revision()) {
        Upload(mesh, entry.gpu);
        entry.revision = mesh.Revision();
    }
    entry.lastUsed = _frame;
    return entry.gpu;
}

const GpuTexture& GpuResources::Texture(const lf::Texture& texture) {
    auto [it, added] = _textures.try_emplace(texture.Id());
    TextureEntry& entry = it->second;
    if (added || entry.revision != texture.Revision()) {
        Upload(texture, entry.gpu);
        entry.revision = texture.Revision();
    }
    entry.lastUsed = _frame;
    return entry.gpu;
}

// The counter moves first, so an entry used in the frame just ended has age 1. With a limit of
// 120, one last used in frame 10 survives while the counter is at most 130 and is freed at 131. A
// limit of 0 frees everything. Unsigned subtraction keeps the age right when the counter wraps.
void GpuResources::EndFrame(uint32_t maxIdleFrames) {
    ++_frame;
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (_frame - it->second.lastUsed <= maxIdleFrames) {
            ++it;
            continue;
        }
        Free(it->second.gpu);
        it = _meshes.erase(it);
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (_frame - it->second.lastUsed <= maxIdleFrames) {
            ++it;
            continue;
        }
        Free(it->second.gpu);
        it = _textures.erase(it);
    }
}

void GpuResources::Upload(const lf::Mesh& mesh, GpuMesh& gpu) {
    // The names are made once and reused, so a later revision replaces the buffer contents and
    // keeps the same vertex array.
    if (!gpu.vertexArray) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    const auto smooth = SmoothNormals(mesh);
    std::vector<GpuVertex> vertices(mesh.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const auto& v = mesh.vertices[i];
        vertices[i] = {{v.position.x, v.position.y, v.position.z},
                       {v.normal.x, v.normal.y, v.normal.z},
                       {v.color.r, v.color.g, v.color.b, v.color.a},
                       {smooth[i].x, smooth[i].y, smooth[i].z},
                       float(v.bone)};
    }
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(GpuVertex)), vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so this must happen while that array
    // is bound. The vertex buffer is captured by the glVertexAttribPointer calls below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = GLsizei(sizeof(GpuVertex));
    auto attribute = [&](GLuint location, GLint count, GLenum type, GLboolean normalized, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, type, normalized, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, position));
    attribute(1, 3, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, normal));
    // Normalized bytes reach the shader as 0 to 1, so 255 arrives as 1.0.
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(GpuVertex, color));
    attribute(3, 3, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, smoothNormal));
    attribute(4, 1, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, bone));
    // Unbinding keeps later index buffer bindings from altering this vertex array.
    glBindVertexArray(0);
    gpu.indexCount = int(mesh.indices.size());
}

void GpuResources::Upload(const lf::Texture& texture, GpuTexture& gpu) {
    if (!gpu.texture) glGenTextures(1, &gpu.texture);
    const auto size = texture.Size();
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    const GLint filter = texture.Smooth() ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!texture.IsRenderTarget()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.image.pixels.data());
        gpu.size = size;
        return;
    }
    // A render target's contents come from drawing, so a new revision at the same size refreshes
    // just the sampling parameters above and keeps the picture.
    if (gpu.size == size && gpu.framebuffer) return;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (!gpu.framebuffer) {
        glGenFramebuffers(1, &gpu.framebuffer);
        glGenRenderbuffers(1, &gpu.depthBuffer);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, gpu.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu.depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Render target of {}x{} is incomplete", size.x, size.y);
    }
    // The default framebuffer is bound afterwards, whatever was bound before, so a caller must
    // bind its target after this upload.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gpu.size = size;
}

void GpuResources::Free(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    gpu = {};
}

// Resetting the struct to zeros makes a later upload generate new names.
void GpuResources::Free(GpuTexture& gpu) {
    glDeleteTextures(1, &gpu.texture);
    if (gpu.framebuffer) glDeleteFramebuffers(1, &gpu.framebuffer);
    if (gpu.depthBuffer) glDeleteRenderbuffers(1, &gpu.depthBuffer);
    gpu = {};
}

}  // namespace lf
