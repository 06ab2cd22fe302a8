#pragma once
// What the passes of one camera share: its matrices and axes, the frame's settings, and the counter of draws.
// Used only inside the renderer.
#include "engine/render/GlProgram.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"

#include <array>
#include <cstddef>
#include <vector>

namespace lf {

// The outline key's nearness runs out over the outlines' distance and this margin, in metres.
inline constexpr float OutlineKeyMargin = 2;

struct CameraContext {
    const CameraView* camera = nullptr;
    const RenderSettings* settings = nullptr;
    PixelRect viewport;
    // The camera draws into the picture that the finishing pass smooths and outlines: opaque surfaces leave
    // outline keys in its alpha instead of drawing outlines of their own, and blending leaves the keys alone.
    bool outlineKeys = false;
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Mat4 viewProjection{1.0f};
    Vec3 position{0.0f};
    Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    std::array<Vec4, 6> planes{};  // inward normals and offsets

    CameraContext(const CameraView& view, const RenderSettings& settings, PixelRect viewport);
    bool Sees(uint8_t layer) const { return (camera->layerMask >> (layer & 31)) & 1u; }
    bool SphereVisible(Vec3 center, float radius) const;
    float Depth(Vec3 world) const { return glm::dot(world - position, forward); }
    // Sets the camera and fog uniforms that every world program has.
    void Apply(const GlProgram& program) const;
};

// Squares from (-1, -1) to (1, 1), many in one draw (particles, shadows, flat pictures): each square's record,
// its attributes from location 1 on, is written at its four corners, whose place in the square is attribute 0.
// The CPU's rasteriser pays for each instance of an instanced draw, so squares are drawn as plain triangles.
class SquareBatch {
public:
    explicit SquareBatch(size_t recordSize);
    ~SquareBatch();
    SquareBatch(const SquareBatch&) = delete;
    SquareBatch& operator=(const SquareBatch&) = delete;

    // Attribute `location` of the shader: `count` components of GL type `type` at `offset` in the record.
    void Attribute(uint32_t location, int count, uint32_t type, bool normalized, size_t offset);
    // Replaces the squares with `count` records of the record size, one after the other.
    void Upload(const void* records, size_t count);
    template <class Record>
    void Upload(const std::vector<Record>& records) {
        Upload(records.data(), records.size());
    }
    // Draws squares [first, first + count) of the last upload with the program and state that are set.
    void Draw(RenderStats& stats, size_t first, size_t count) const;

private:
    size_t _recordSize, _stride;
    uint32_t _array = 0, _vertices = 0, _indices = 0;
    size_t _indexedSquares = 0;
    std::vector<std::byte> _corners;
};

// Counts draws and triangles as they are issued.
void DrawIndexed(RenderStats& stats, uint32_t mode, int indexCount, const void* offset, int instances = 1);
void SetBlend(BlendMode blend);

}  // namespace lf
