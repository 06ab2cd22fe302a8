/*
 * Poses each vertex of a copied figure mesh once, by the joint angles that EvaluateClip gives for
 * the chosen pose. PoseVertex turns a vertex from the limb inward, first about its own joint, then
 * about the waist, then about the feet, and gathers the same turns for the normal.
 */
#include "templates/models/SkinnedMeshAnimationFrameBaker.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

// Column by column, as the drawing code writes them.
glm::mat3 RotateX(float a) {
    const float c = std::cos(a), s = std::sin(a);
    return glm::mat3(1, 0, 0, 0, c, s, 0, -s, c);
}
glm::mat3 RotateZ(float a) {
    const float c = std::cos(a), s = std::sin(a);
    return glm::mat3(c, s, 0, -s, c, 0, 0, 0, 1);
}

float LimbOf(const FigureJoints& p, FigureBone bone) {
    switch (bone) {
        case FigureBone::ArmLeft:
            return p.armLeft;
        case FigureBone::ArmRight:
        case FigureBone::Weapon:
            return p.armRight;
        case FigureBone::LegLeft:
            return p.legLeft;
        case FigureBone::LegRight:
            return p.legRight;
        case FigureBone::Head:
            return p.head;
        // Root and body have no limb angle; the body's lean comes from the waist step in
        // PoseVertex.
        default:
            return 0;
    }
}

void PoseVertex(MeshVertex& v, const FigureJoints& p, const std::array<Vec3, FigureBoneCount>& pivots) {
    const auto bone = static_cast<FigureBone>(v.bone);
    Vec3 position = v.position;
    const Vec3 pivot = pivots[size_t(bone == FigureBone::Weapon ? FigureBone::ArmRight : bone)];
    if (bone == FigureBone::Weapon) position.z -= p.recoil;
    glm::mat3 turn = RotateX(LimbOf(p, bone));
    position = pivot + turn * (position - pivot);
    // The legs stay planted while everything above the waist leans. This follows the limb's own
    // turn, since the pivots are those of the unposed figure.
    if (bone != FigureBone::Root && bone != FigureBone::LegLeft && bone != FigureBone::LegRight) {
        const glm::mat3 waist = RotateX(p.body);
        const Vec3 body = pivots[size_t(FigureBone::Body)];
        position = body + waist * (position - body);
        turn = waist * turn;
    }
    if (p.roll != 0 || p.fall != 0) {
        const glm::mat3 feet = RotateZ(p.roll) * RotateX(p.fall);
        const Vec3 root = pivots[size_t(FigureBone::Root)];
        position = root + feet * (position - root);
        turn = feet * turn;
    }
    // Added after all turns, so that the bounce stays straight up even for a figure that is
    // falling.
    position.y += p.bounce;
    v.position = position;
    v.normal = glm::normalize(turn * v.normal);
    // The pose is now in the position itself, so the vertex goes back to bone 0.
    v.bone = 0;
}

}  // namespace

MeshRef SkinnedMeshAnimationFrameBaker::Bake(const MeshRef& figure) const {
    if (!figure || !figure->isFigure) return figure;
    auto baked = std::make_shared<Mesh>();
    // Copied, so that the source figure stays unposed and can be baked again at another frame.
    baked->vertices = figure->vertices;
    baked->indices = figure->indices;
    const FigureJoints joints = EvaluateClip(pose);
    for (MeshVertex& v : baked->vertices) PoseVertex(v, joints, figure->bonePivots);
    baked->Touch();
    return baked;
}

}  // namespace lf
