#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace lf {
namespace {

// Every triangle of a closed convex shape faces away from `inside`, and its vertex normals agree with it.
void ExpectFacingOut(const Mesh& mesh, Vec3 inside, const char* name) {
    ASSERT_GT(mesh.TriangleCount(), 0u) << name;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const MeshVertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                         &c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        const Vec3 centroid = (a.position + b.position + c.position) / 3.0f;
        ASSERT_GT(glm::dot(face, centroid - inside), 0) << name << " triangle " << i / 3;
        for (const MeshVertex* v : {&a, &b, &c})
            ASSERT_GT(glm::dot(v->normal, face), 0) << name << " triangle " << i / 3;
    }
}

TEST(MeshBuilder, ClosedShapesFaceOutwardFlatOrSmoothAndMirrored) {
    const std::pair<const char*, std::function<void(MeshBuilder&)>> shapes[] = {
        {"box", [](MeshBuilder& b) { b.Box({0, 0, 0}, {1, 2, 3}); }},
        {"rounded box", [](MeshBuilder& b) { b.RoundedBox({0, 0, 0}, {1, 1, 2}, 0.2f, 2); }},
        {"sphere", [](MeshBuilder& b) { b.Sphere({0, 0, 0}, 0.5f, 1, {1, 0.5f, 1}); }},
        {"cylinder", [](MeshBuilder& b) { b.Cylinder({0, -1, 0}, 0.5f, 2, 7); }},
        {"cone", [](MeshBuilder& b) { b.Cone({0, -1, 0}, 0.5f, 2, 6); }},
        {"capsule", [](MeshBuilder& b) { b.Capsule({0, -1, 0}, 0.4f, 2, 8, 3); }},
    };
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

TEST(MeshBuilder, ExtrudesAConcaveOutlineEitherWayRound) {
    // An L: six corners, so 4 cap triangles a side and 12 on the walls.
    std::vector<Vec2> outline = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (bool reversed : {false, true}) {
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
    first->vertices[0].position.x = 5;
    first->Touch();
    EXPECT_NE(first->Revision(), revision);
    EXPECT_GT(first->LocalBounds().radius, second->LocalBounds().radius);
}

}  // namespace
}  // namespace lf
