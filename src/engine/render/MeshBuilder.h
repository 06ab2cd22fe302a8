#pragma once
// The kit that models are made with: low-poly shapes placed with a transform, a colour and (for figures) a bone,
// gathered into one mesh. Shapes are flat-shaded unless smooth shading is switched on for them.
#include "engine/render/Mesh.h"

#include <span>

namespace lf {

Rgba8 ToRgba8(Color color);
// Translation, then rotation by Euler degrees (z, then x, then y), then scale: the usual placement of a part.
Mat4 Trs(Vec3 position, Vec3 eulerDegrees = Vec3(0.0f), Vec3 scale = Vec3(1.0f));

class MeshBuilder {
public:
    // State for the shapes that follow.
    MeshBuilder& SetColor(Color color);
    MeshBuilder& SetBone(FigureBone bone);
    MeshBuilder& SetTransform(const Mat4& transform);
    MeshBuilder& SetSmooth(bool smooth);
    Color CurrentColor() const { return _color; }

    // Shapes in the space of the current transform. Round ones stand along y; `sides` is their number of facets.
    void Box(Vec3 center, Vec3 size);
    // A box whose edges are cut at `radius`; one segment gives a bevel, more a rounder edge.
    void RoundedBox(Vec3 center, Vec3 size, float radius, int segments = 1);
    // An icosphere: 20 triangles at 0 subdivisions, 80 at 1, 320 at 2. `scale` stretches it into an ellipsoid.
    void Sphere(Vec3 center, float radius, int subdivisions = 1, Vec3 scale = Vec3(1.0f));
    // A tube from `base` up by `height`, whose radius goes from `bottomRadius` to `topRadius`, with caps.
    void Frustum(Vec3 base, float bottomRadius, float topRadius, float height, int sides = 8);
    void Cylinder(Vec3 base, float radius, float height, int sides = 8) {
        Frustum(base, radius, radius, height, sides);
    }
    void Cone(Vec3 base, float radius, float height, int sides = 8) { Frustum(base, radius, 0, height, sides); }
    // A cylinder with round ends; `height` is the whole length, ends included.
    void Capsule(Vec3 base, float radius, float height, int sides = 8, int capRings = 2);
    // A horizontal rectangle facing up, cut into `divisions` cells along x and z.
    void Plane(Vec3 center, Vec2 size, glm::ivec2 divisions = {1, 1});
    // The outline (counter-clockwise in x and y, any simple polygon) pulled along z from `zFrom` to `zTo`.
    void Extrude(std::span<const Vec2> outline, float zFrom, float zTo);
    // Another mesh placed by `transform` (after the current one); its vertex colours are kept, or multiplied by
    // `tint`; its bones are kept unless `keepBones` is false, in which case the current bone is used.
    void Merge(const Mesh& mesh, const Mat4& transform = Mat4(1.0f), Color tint = {}, bool keepBones = true);

    // A triangle or a quad (a-b-c-d around its face) in the current space, with its face normal.
    void Triangle(Vec3 a, Vec3 b, Vec3 c);
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

    size_t TriangleCount() const { return _mesh.indices.size() / 3; }
    std::shared_ptr<Mesh> Build() const;
    // A mesh whose bones are posed by figure animation, about these pivots (in the mesh's space).
    std::shared_ptr<Mesh> BuildFigure(const std::array<Vec3, FigureBoneCount>& pivots) const;

private:
    // Positions and normals in shape space; triangles index them. Flat shading splits them per triangle.
    void Emit(std::span<const Vec3> positions, std::span<const Vec3> normals, std::span<const uint32_t> triangles);
    void EmitVertex(Vec3 position, Vec3 normal);
    void Bevelled(Vec3 center, Vec3 half, float radius);

    Mesh _mesh;
    Mat4 _transform{1.0f};
    Color _color;
    FigureBone _bone = FigureBone::Root;
    bool _smooth = false;
};

}  // namespace lf
