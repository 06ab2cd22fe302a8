/*
 * Checks the geometry that MeshBuilder produces by measuring finished meshes: winding and normals,
 * closed edges, size, volume, colour and bones. The tests set the builder's state, add shapes,
 * call Build and, where they look at surfaces, walk the index list in threes, one triangle at a
 * time. Signed volume and edge pairing hold however a surface is split into triangles, so these
 * checks depend little on the vertex layout.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>
#include <utility>

namespace lf {
namespace {

// Every triangle of a closed convex shape faces away from `inside`, and its vertex normals agree with it.
void ExpectFacingOut(const Mesh& mesh, Vec3 inside, const char* name) {
    // An empty mesh would pass the loop unchecked. A failed ASSERT returns from this helper alone,
    // so the caller goes on with its next shape.
    ASSERT_GT(mesh.TriangleCount(), 0u) << name;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const MeshVertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                         &c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        const Vec3 centroid = (a.position + b.position + c.position) / 3.0f;
        // The cross product points to the side from which the corners run counterclockwise, and
        // its length is twice the area. A triangle with no area gives 0 and fails as well.
        ASSERT_GT(glm::dot(face, centroid - inside), 0) << name << " triangle " << i / 3;
        for (const MeshVertex* v : {&a, &b, &c})
            ASSERT_GT(glm::dot(v->normal, face), 0) << name << " triangle " << i / 3;
    }
}

TEST(MeshBuilder, ClosedShapesFaceOutwardFlatOrSmoothAndMirrored) {
    const std::pair<const char*, std::function<void(MeshBuilder&)>> shapes[] = {
        {"box", [](MeshBuilder& b) { b.Box({0, 0, 0}, {1, 2, 3}); }},
        {"rounded box", [](MeshBuilder& b) { b.RoundedBox({0, 0, 0}, {1, 1, 2}, 0.2f, 2); }},
        {"bevelled box", [](MeshBuilder& b) { b.RoundedBox({0, 0, 0}, {1, 1, 2}, 0.2f, 1); }},
        {"sphere", [](MeshBuilder& b) { b.Sphere({0, 0, 0}, 0.5f, 1, {1, 0.5f, 1}); }},
        {"cylinder", [](MeshBuilder& b) { b.Cylinder({0, -1, 0}, 0.5f, 2, 7); }},
        {"cone", [](MeshBuilder& b) { b.Cone({0, -1, 0}, 0.5f, 2, 6); }},
        {"capsule", [](MeshBuilder& b) { b.Capsule({0, -1, 0}, 0.4f, 2, 8, 3); }},
    };
    // The uneven scale tests normals, which do not transform like positions, and the mirror
    // reverses the winding, which the builder must undo. None of the placements moves the origin,
    // so it stays inside the shapes.
    const Mat4 placements[] = {Mat4(1.0f), Trs({0, 0, 0}, {30, 40, 50}, {2, 1, 1}), Trs({0, 0, 0}, {}, {-1, 1, 1})};
    for (const auto& [name, shape] : shapes) {
        for (bool smooth : {false, true}) {
            for (const Mat4& placement : placements) {
                MeshBuilder b;
                b.SetSmooth(smooth).SetTransform(placement);
                shape(b);
                ExpectFacingOut(*b.Build(), Vec3(0.0f), name);
            }
        }
    }
}

TEST(MeshBuilder, BevelledBoxIsClosedAndKeepsItsSize) {
    MeshBuilder b;
    b.RoundedBox({1, 2, 3}, {1, 0.5f, 2}, 0.1f, 1);
    const auto mesh = b.Build();
    // Each edge of a closed surface is walked once each way; places are compared rounded to 0.1 mm.
    auto key = [](Vec3 p) {
        return std::tuple(RoundToInt(p.x * 1e4f), RoundToInt(p.y * 1e4f), RoundToInt(p.z * 1e4f));
    };
    // Keyed by place and not by index, as neighbouring faces may have separate vertices at a
    // shared corner.
    std::map<std::pair<decltype(key(Vec3())), decltype(key(Vec3()))>, int> edges;
    Vec3 low(1e9f), high(-1e9f);
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        for (size_t k = 0; k < 3; ++k) {
            const Vec3 from = mesh->vertices[mesh->indices[i + k]].position;
            const Vec3 to = mesh->vertices[mesh->indices[i + (k + 1) % 3]].position;
            ++edges[{key(from), key(to)}];
            low = glm::min(low, from);
            high = glm::max(high, from);
        }
    }
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1);
        EXPECT_EQ(edges.count({edge.second, edge.first}), 1u);
    }
    // Centre (1, 2, 3) less half the size (0.5, 0.25, 1). No vertex need sit at that corner,
    // because the least value is taken axis by axis.
    EXPECT_NEAR(glm::distance(low, Vec3(0.5f, 1.75f, 2)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(high, Vec3(1.5f, 2.25f, 4)), 0, 1e-5f);
    ExpectFacingOut(*mesh, {1, 2, 3}, "bevelled box");
}

TEST(MeshBuilder, ExtrudesAConcaveOutlineEitherWayRound) {
    // An L: six corners, so 4 cap triangles a side and 12 on the walls.
    std::vector<Vec2> outline = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (bool reversed : {false, true}) {
        // Reverses the shared outline in place, so the order false, true matters: the first pass
        // must see it unturned.
        if (reversed) std::reverse(outline.begin(), outline.end());
        MeshBuilder b;
        b.Extrude(outline, 0, 1);
        const auto mesh = b.Build();
        EXPECT_EQ(mesh->TriangleCount(), 4u * 2 + 12);
        // The signed volume of a closed outward mesh is positive: 3 cells of 1 x 1 x 1.
        float volume = 0;
        for (size_t i = 0; i < mesh->indices.size(); i += 3) {
            const Vec3 a = mesh->vertices[mesh->indices[i]].position,
                       b2 = mesh->vertices[mesh->indices[i + 1]].position,
                       c = mesh->vertices[mesh->indices[i + 2]].position;
            // Adds the signed volume of the tetrahedron from the origin to this triangle. With the
            // winding turned inside out the sum would be -3.
            volume += glm::dot(a, glm::cross(b2, c)) / 6.0f;
        }
        EXPECT_NEAR(volume, 3.0f, 1e-4f) << reversed;
    }
}

TEST(MeshBuilder, MergesPlacedTintedMeshesAndKeepsOrReplacesBones) {
    MeshBuilder part;
    part.SetColor({1, 0.5f, 1, 1}).SetBone(FigureBone::Head).Box({0, 0, 0}, {1, 1, 1});
    const auto box = part.Build();
    for (bool keepBones : {true, false}) {
        MeshBuilder b;
        b.SetBone(FigureBone::Weapon).SetTransform(Trs({0, 1, 0}));
        b.Merge(*box, Trs({2, 0, 0}), {0.5f, 1, 1, 1}, keepBones);
        const auto merged = b.Build();
        ASSERT_EQ(merged->vertices.size(), box->vertices.size());
        EXPECT_NEAR(merged->LocalBounds().center.x, 2, 1e-5f);
        EXPECT_NEAR(merged->LocalBounds().center.y, 1, 1e-5f);
        const MeshVertex& v = merged->vertices[0];
        // Colours multiply: red 1 * 0.5 and green 0.5 * 1 both come to 127.5 of 255, stored as
        // 128.
        EXPECT_EQ(v.color, (Rgba8{128, 128, 255, 255}));
        EXPECT_EQ(v.bone, uint8_t(keepBones ? FigureBone::Head : FigureBone::Weapon));
    }
}

TEST(MeshBuilder, EachBuildIsANewResourceAndTouchRenewsItsRevision) {
    MeshBuilder b;
    b.Box({0, 0, 0}, {1, 1, 1});
    const auto first = b.Build(), second = b.Build();
    EXPECT_NE(first->Id(), second->Id());
    const uint32_t revision = first->Revision();
    // Stretches the first mesh alone; the smaller radius of the second below shows that two builds
    // share no vertices.
    first->vertices[0].position.x = 5;
    first->Touch();
    EXPECT_NE(first->Revision(), revision);
    EXPECT_GT(first->LocalBounds().radius, second->LocalBounds().radius);
}

}  // namespace
}  // namespace lf
