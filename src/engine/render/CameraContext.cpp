/*
 * Prepares what a camera's draws need and issues them. The constructor derives matrices, axes and
 * culling planes once from the view and the pixel rectangle, and Apply copies the camera's part
 * into whichever program it is given. SquareBatch expects its attributes to be described first,
 * then an Upload, then Draw calls on ranges of it; its methods unbind the vertex array they bind.
 * Its draws go through DrawIndexed, which keeps the statistics in step.
 */
#include "engine/render/CameraContext.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lf {

// Keeps pointers to the view and the settings, so both must outlive the context.
CameraContext::CameraContext(const CameraView& view, const RenderSettings& frameSettings, PixelRect pixels)
    : camera(&view), settings(&frameSettings), viewport(pixels) {
    const float aspect = float(pixels.width) / float(std::max(pixels.height, 1));
    this->view = view.ViewMatrix();
    projection = view.ProjectionMatrix(aspect);
    viewProjection = projection * this->view;
    position = view.position;
    const glm::mat3 axes = glm::mat3_cast(view.rotation);
    right = axes[0];
    up = axes[1];
    forward = axes[2];
    const glm::mat4 m = glm::transpose(viewProjection);
    // After the transpose m[i] is row i of the matrix, and a point is inside when x, y and z all
    // lie between -w and w. So x >= -w becomes dot(row 3 + row 0, point) >= 0, the left plane, and
    // the other five follow alike.
    planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // With unit normals the dot product is a distance in world units, which SphereVisible compares
    // with a radius.
    for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
}

bool CameraContext::SphereVisible(Vec3 center, float radius) const {
    // A sphere is dropped only when it lies wholly behind one plane. One near a corner can pass
    // while outside, which costs a draw but hides nothing.
    for (const Vec4& plane : planes) {
        if (glm::dot(Vec3(plane), center) + plane.w < -radius) return false;
    }
    return true;
}

void CameraContext::Apply(const GlProgram& program) const {
    program.Set("uViewProjection", viewProjection);
    program.Set("uCameraPosition", position);
    const FogSettings& fog = settings->fog;
    program.Set("uFog", Vec4(fog.start, fog.end, fog.enabled ? 1.0f : 0.0f, 0.0f));
    program.Set("uFogColor", Vec3(fog.color.r, fog.color.g, fog.color.b));
    program.Set("uViewport", Vec4(float(viewport.x), float(viewport.y), float(viewport.width), float(viewport.height)));
    const float aspect = float(viewport.width) / float(std::max(viewport.height, 1));
    if (camera->orthographic) {
        program.Set("uLens", Vec2(camera->orthographicSize * aspect, camera->orthographicSize));
    } else {
        // Half extents of the view at distance 1: 60 degrees at 16:9 gives about (1.026, 0.577).
        // The orthographic branch passes orthographicSize itself, which no distance scales.
        const float tanHalf = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
        program.Set("uLens", Vec2(tanHalf * aspect, tanHalf));
    }
    program.Set("uDepthRange", Vec3(camera->orthographic ? 1.0f : 0.0f, camera->nearClip, camera->farClip));
}

namespace {

constexpr float kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
constexpr uint32_t kSquareIndices[6] = {0, 2, 1, 0, 3, 2};

}  // namespace

SquareBatch::SquareBatch(size_t recordSize) : _recordSize(recordSize), _stride(sizeof kCorners[0] + recordSize) {
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, GLsizei(_stride), nullptr);
    // The vertex array remembers its index buffer, so this binding must happen while the array is
    // bound; Upload and Draw rely on it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBindVertexArray(0);
}

SquareBatch::~SquareBatch() {
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

// The offset counts from the record's start; the corner's two floats lie before it, so offset 16
// becomes byte 24.
void SquareBatch::Attribute(uint32_t location, int count, uint32_t type, bool normalized, size_t offset) {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalized ? GL_TRUE : GL_FALSE, GLsizei(_stride),
                          reinterpret_cast<const void*>(sizeof kCorners[0] + offset));
    glBindVertexArray(0);
}

void SquareBatch::Upload(const void* records, size_t count) {
    _corners.resize(count * 4 * _stride);
    const auto* record = static_cast<const std::byte*>(records);
    std::byte* out = _corners.data();
    for (size_t i = 0; i < count; ++i, record += _recordSize) {
        for (const auto& corner : kCorners) {
            std::memcpy(out, corner, sizeof corner);
            std::memcpy(out + sizeof corner, record, _recordSize);
            out += _stride;
        }
    }
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_corners.size()), _corners.data(), GL_STREAM_DRAW);
    if (count > _indexedSquares) {
        // The index pattern depends only on a square's number, so it is rebuilt only on growth and
        // at least doubles: with 100 squares indexed, asking for 120 makes 200. Square 1 gets 4,
        // 6, 5, 4, 7, 6.
        _indexedSquares = std::max(count, 2 * _indexedSquares);
        std::vector<uint32_t> indices;
        indices.reserve(_indexedSquares * 6);
        for (size_t i = 0; i < _indexedSquares; ++i)
            for (const uint32_t k : kSquareIndices) indices.push_back(uint32_t(i * 4) + k);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
    }
    glBindVertexArray(0);
}

void SquareBatch::Draw(RenderStats& stats, size_t first, size_t count) const {
    if (count == 0) return;
    glBindVertexArray(_array);
    DrawIndexed(stats, GL_TRIANGLES, int(count * 6), reinterpret_cast<const void*>(first * 6 * sizeof(uint32_t)));
    glBindVertexArray(0);
}

void DrawIndexed(RenderStats& stats, uint32_t mode, int indexCount, const void* offset, int instances) {
    if (indexCount <= 0 || instances <= 0) return;
    if (instances == 1) {
        glDrawElements(mode, indexCount, GL_UNSIGNED_INT, offset);
    } else {
        glDrawElementsInstanced(mode, indexCount, GL_UNSIGNED_INT, offset, instances);
    }
    ++stats.drawCalls;
    stats.triangles += int64_t(indexCount / 3) * instances;
}

void SetBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 leaves 0.75, where
            // the colour factors would leave 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // The last two factors keep the target's alpha unchanged, here and in Multiply.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Multiply:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
            break;
    }
}

}  // namespace lf
