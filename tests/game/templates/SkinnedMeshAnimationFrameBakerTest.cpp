// The baker poses a figure as the drawing code does, worked out by hand for a foot and a hand.
#include "templates/models/SkinnedMeshAnimationFrameBaker.h"

#include <gtest/gtest.h>

#include <cmath>

#include "templates/models/FigureModels.h"

namespace lf {
namespace {

MeshRef OneVertexFigure(FigureBone bone, Vec3 position) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.push_back({position, {0, 1, 0}, {255, 255, 255, 255}, uint8_t(bone)});
    mesh->indices = {0, 0, 0};
    mesh->bonePivots = FigurePivots();
    mesh->isFigure = true;
    mesh->Touch();
    return mesh;
}

Vec3 ReachingHand() {
    const float y = 0.6f - 0.3f * std::cos(1.35f) - 0.34f, z = 0.3f * std::sin(1.35f);
    return {0.24f, 0.34f + std::cos(0.1f) * y - std::sin(0.1f) * z + 0.03f, std::sin(0.1f) * y + std::cos(0.1f) * z};
}

TEST(SkinnedMeshAnimationFrameBaker, PosesEachBoneAboutItsJointAndLeavesAStillMesh) {
    const float sine = std::sin(0.5f), cosine = std::cos(0.5f);
    const struct {
        const char* name;
        FigurePose pose;
        FigureBone bone;
        Vec3 at, expected;
    } cases[] = {
        // A quarter through a walk the left leg has swung 0.5 rad about the hip at (-0.1, 0.34, 0).
        {"walking foot",
         {FigureClip::Walk, 0.25f, 0, 0},
         FigureBone::LegLeft,
         {-0.1f, 0, 0},
         {-0.1f, 0.34f - 0.34f * cosine, -0.34f * sine}},
        // Reaching, the right hand swings 1.35 rad ahead about the shoulder at (0.24, 0.6, 0), the waist leans
        // 0.1 rad about (0, 0.34, 0) and the figure bobs 0.03 m.
        {"reaching hand", {FigureClip::Reach, 0, 0, 0}, FigureBone::ArmRight, {0.24f, 0.3f, 0}, ReachingHand()},
    };
    for (const auto& c : cases) {
        SkinnedMeshAnimationFrameBaker baker;
        baker.pose = c.pose;
        const MeshRef baked = baker.Bake(OneVertexFigure(c.bone, c.at));
        ASSERT_FALSE(baked->isFigure) << c.name;
        const Vec3 got = baked->vertices[0].position;
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.name;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.name;
        EXPECT_NEAR(got.z, c.expected.z, 1e-5f) << c.name;
        EXPECT_EQ(baked->vertices[0].bone, 0) << c.name;
    }
    EXPECT_EQ(SkinnedMeshAnimationFrameBaker().meshName, "Baked_Enemy_Frame");
}

}  // namespace
}  // namespace lf
