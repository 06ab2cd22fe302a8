#include "templates/models/FigureModels.h"

namespace lf {
namespace {

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

void Legs(MeshBuilder& b, const FigureLook& look) {
    b.SetBone(FigureBone::LegLeft).SetColor(Shade(look.suit, 0.6f)).Box({-0.1f, 0.17f, 0}, {0.14f, 0.34f, 0.16f});
    b.SetBone(FigureBone::LegRight).Box({0.1f, 0.17f, 0}, {0.14f, 0.34f, 0.16f});
}

}  // namespace

std::array<Vec3, FigureBoneCount> FigurePivots() {
    std::array<Vec3, FigureBoneCount> pivots{};
    pivots[size_t(FigureBone::Root)] = {0, 0, 0};
    pivots[size_t(FigureBone::Body)] = {0, 0.34f, 0};
    pivots[size_t(FigureBone::Head)] = {0, 0.66f, 0};
    pivots[size_t(FigureBone::ArmLeft)] = {-0.24f, 0.6f, 0};
    pivots[size_t(FigureBone::ArmRight)] = {0.24f, 0.6f, 0};
    pivots[size_t(FigureBone::LegLeft)] = {-0.1f, 0.34f, 0};
    pivots[size_t(FigureBone::LegRight)] = {0.1f, 0.34f, 0};
    pivots[size_t(FigureBone::Weapon)] = {0.24f, 0.6f, 0};
    return pivots;
}

MeshRef BuildFigure(const FigureLook& look) {
    MeshBuilder b;
    Legs(b, look);
    const float width = 0.36f * look.build;
    b.SetBone(FigureBone::Body).SetColor(look.suit).RoundedBox({0, 0.49f, 0}, {width, 0.32f, 0.24f}, 0.04f);
    b.SetBone(FigureBone::ArmLeft).Box({-width * 0.5f - 0.06f, 0.46f, 0}, {0.1f, 0.3f, 0.11f});
    b.SetBone(FigureBone::ArmRight).Box({width * 0.5f + 0.06f, 0.46f, 0}, {0.1f, 0.3f, 0.11f});
    b.SetBone(FigureBone::Head).SetColor(look.skin).SetSmooth(true).Sphere({0, 0.84f, 0}, 0.21f, 0);
    if (look.helmet) {
        b.SetColor(look.hat).Sphere({0, 0.93f, -0.01f}, 0.235f, 0, {1, 0.62f, 1.05f});
    } else {
        b.SetSmooth(false).SetColor(look.hat).Cylinder({0, 0.98f, 0}, 0.2f, 0.08f, 10);
        b.Box({0, 0.99f, 0.16f}, {0.26f, 0.03f, 0.14f});
    }
    b.SetSmooth(false).SetColor(Color::Rgb(0x1F2A44)).Box({-0.07f, 0.8f, 0.19f}, {0.05f, 0.07f, 0.03f});
    b.Box({0.07f, 0.8f, 0.19f}, {0.05f, 0.07f, 0.03f});
    b.SetBone(FigureBone::Weapon).SetColor(Color::Rgb(0x3B3F4A)).Box({0.2f, 0.3f, 0.09f}, {0.07f, 0.3f, 0.1f});
    b.SetColor(Color::Rgb(0x22252C)).Box({0.2f, 0.1f, 0.1f}, {0.04f, 0.12f, 0.04f});
    return b.BuildFigure(FigurePivots());
}

MeshRef BuildFarFigure(const FigureLook& look) {
    MeshBuilder b;
    Legs(b, look);
    b.SetBone(FigureBone::Body).SetColor(look.suit).Box({0, 0.49f, 0}, {0.36f * look.build + 0.2f, 0.32f, 0.24f});
    b.SetBone(FigureBone::Head).SetColor(look.hat).Sphere({0, 0.86f, 0}, 0.23f, 0);
    return b.BuildFigure(FigurePivots());
}

}  // namespace lf
