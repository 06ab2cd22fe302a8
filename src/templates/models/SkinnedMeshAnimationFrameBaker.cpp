#include "templates/models/SkinnedMeshAnimationFrameBaker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lf {
namespace {

// How far each joint turns for one frame, in radians, and how far the figure bobs, in metres.
struct Joints {
    float legLeft = 0, legRight = 0, armLeft = 0, armRight = 0, head = 0, body = 0, roll = 0, fall = 0, bounce = 0,
          recoil = 0;
};

constexpr float kAim = -1.45f;

Joints Evaluate(const FigurePose& pose) {
    const float t = (pose.phase - std::floor(pose.phase)) * 2 * std::numbers::pi_v<float>;
    const float s = std::sin(t), c = std::cos(t);
    const float kick = std::clamp(pose.kick, 0.0f, 1.0f);
    Joints p;
    p.roll = -0.22f * std::clamp(pose.lean, -1.0f, 1.0f);
    switch (pose.clip) {
        case FigureClip::Idle:
            p.armLeft = 0.06f * s, p.armRight = -0.06f * s, p.bounce = 0.012f * s, p.head = 0.04f * c;
            break;
        case FigureClip::Walk:
            p.legLeft = 0.5f * s, p.legRight = -0.5f * s, p.armLeft = -0.4f * s, p.armRight = 0.4f * s;
            p.bounce = 0.035f * std::abs(c), p.body = 0.05f;
            break;
        case FigureClip::Run:
            p.legLeft = 0.85f * s, p.legRight = -0.85f * s, p.armLeft = -0.75f * s, p.armRight = 0.75f * s;
            p.bounce = 0.07f * std::abs(c), p.body = 0.22f, p.head = -0.12f;
            break;
        case FigureClip::AimIdle:
            p.armLeft = kAim + 0.03f * s, p.armRight = kAim + 0.03f * s, p.bounce = 0.01f * s;
            break;
        case FigureClip::AimRun:
            p.legLeft = 0.8f * s, p.legRight = -0.8f * s, p.armLeft = kAim + 0.06f * c, p.armRight = kAim + 0.06f * c;
            p.bounce = 0.06f * std::abs(c), p.body = 0.14f, p.head = -0.1f;
            break;
        case FigureClip::Reach:
            p.legLeft = 0.45f * s, p.legRight = -0.45f * s, p.armLeft = -1.35f + 0.12f * s;
            p.armRight = -1.35f - 0.12f * s, p.bounce = 0.03f * std::abs(c), p.body = 0.1f, p.roll += 0.06f * s;
            break;
        case FigureClip::Fall: {
            const float f = std::clamp(pose.phase, 0.0f, 1.0f);
            const float e = 1 - (1 - f) * (1 - f);
            p.fall = -1.5f * e, p.armLeft = -2.6f * e, p.armRight = -2.4f * e, p.legLeft = -0.4f * e, p.head = 0.3f * e;
            break;
        }
    }
    p.body -= 0.16f * kick;
    p.armLeft -= 0.3f * kick;
    p.armRight -= 0.3f * kick;
    p.recoil = 0.1f * kick;
    return p;
}

// Column by column, as the drawing code writes them.
glm::mat3 RotateX(float a) {
    const float c = std::cos(a), s = std::sin(a);
    return glm::mat3(1, 0, 0, 0, c, s, 0, -s, c);
}
glm::mat3 RotateZ(float a) {
    const float c = std::cos(a), s = std::sin(a);
    return glm::mat3(c, s, 0, -s, c, 0, 0, 0, 1);
}

float LimbOf(const Joints& p, FigureBone bone) {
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
        default:
            return 0;
    }
}

void PoseVertex(MeshVertex& v, const Joints& p, const std::array<Vec3, FigureBoneCount>& pivots) {
    const auto bone = static_cast<FigureBone>(v.bone);
    Vec3 position = v.position;
    const Vec3 pivot = pivots[size_t(bone == FigureBone::Weapon ? FigureBone::ArmRight : bone)];
    if (bone == FigureBone::Weapon) position.z -= p.recoil;
    glm::mat3 turn = RotateX(LimbOf(p, bone));
    position = pivot + turn * (position - pivot);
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
    position.y += p.bounce;
    v.position = position;
    v.normal = glm::normalize(turn * v.normal);
    v.bone = 0;
}

}  // namespace

MeshRef SkinnedMeshAnimationFrameBaker::Bake(const MeshRef& figure) const {
    if (!figure || !figure->isFigure) return figure;
    auto baked = std::make_shared<Mesh>();
    baked->vertices = figure->vertices;
    baked->indices = figure->indices;
    const Joints joints = Evaluate(pose);
    for (MeshVertex& v : baked->vertices) PoseVertex(v, joints, figure->bonePivots);
    baked->Touch();
    return baked;
}

}  // namespace lf
