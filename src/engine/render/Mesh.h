#pragma once
// A triangle mesh in memory: positions, normals and vertex colours, and for figures the bone each vertex follows.
// Meshes are made by code (see MeshBuilder) and shared by the objects that show them; the renderer uploads a mesh
// the first time it draws it and again whenever its revision changes.
#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/ResourceId.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace lf {

// The parts of a figure that its animation moves. Each has a pivot (a shoulder, a hip, the neck) in the mesh.
enum class FigureBone : uint8_t { Root, Body, Head, ArmLeft, ArmRight, LegLeft, LegRight, Weapon };
inline constexpr int FigureBoneCount = 8;

struct MeshVertex {
    Vec3 position{0.0f};
    Vec3 normal{0, 1, 0};
    Rgba8 color{255, 255, 255, 255};
    uint8_t bone = 0;
};

struct Bounds {
    Vec3 center{0.0f};
    float radius = 0;
};

class Mesh {
public:
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // three a triangle; a triangle is front-facing when cross(b-a, c-a) faces out
    // Pivots of the figure bones in mesh space; only meaningful when `isFigure`.
    std::array<Vec3, FigureBoneCount> bonePivots{};
    bool isFigure = false;

    size_t TriangleCount() const { return indices.size() / 3; }
    // A sphere that holds every vertex; recomputed by Touch().
    const Bounds& LocalBounds() const { return _bounds; }
    uint32_t Revision() const { return _revision; }
    uint64_t Id() const { return _id.Value(); }
    // Call after changing the data so that the renderer uploads it again.
    void Touch();

private:
    ResourceId _id;
    Bounds _bounds;
    uint32_t _revision = 0;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace lf
