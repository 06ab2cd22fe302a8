#pragma once
// What the passes of one camera share: its matrices and axes, the frame's settings, and the counter of draws.
// Used only inside the renderer.
#include "engine/render/GlProgram.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"

#include <array>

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

// A square from (-1, -1) to (1, 1): its corners at attribute 0 and its two triangles indexed, in a vertex array of
// its own, for instanced squares (particles, shadows, flat pictures) whose instance attributes follow from 1.
struct UnitSquare {
    uint32_t array = 0, corners = 0, indices = 0;

    UnitSquare();
    ~UnitSquare();
    UnitSquare(const UnitSquare&) = delete;
    UnitSquare& operator=(const UnitSquare&) = delete;
};

// Counts draws and triangles as they are issued.
void DrawIndexed(RenderStats& stats, uint32_t mode, int indexCount, const void* offset, int instances = 1);
void SetBlend(BlendMode blend);

}  // namespace lf
