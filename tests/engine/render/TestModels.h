#pragma once
// Models for the renderer's tests and benchmarks: a soldier figure at two levels of detail, made with the
// mesh kit the way the game's templates make theirs.
#include "engine/render/MeshBuilder.h"

namespace lf::test {

inline std::array<Vec3, FigureBoneCount> SoldierPivots() {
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

// A big-headed, helmeted soldier of about a metre, holding a rifle in the right hand; about 150 triangles.
inline MeshRef BuildSoldier(Color suit = Color::Rgb(0x2F8CFF)) {
    const Color skin = Color::Rgb(0xFFD2A8), helmet = Color::Rgb(0x3A6B35), boots = Color::Rgb(0x1F2A44);
    const Color trousers{suit.r * 0.6f, suit.g * 0.6f, suit.b * 0.7f, 1};
    MeshBuilder b;
    b.SetBone(FigureBone::LegLeft).SetColor(trousers).Box({-0.1f, 0.17f, 0}, {0.14f, 0.34f, 0.16f});
    b.SetBone(FigureBone::LegRight).Box({0.1f, 0.17f, 0}, {0.14f, 0.34f, 0.16f});
    b.SetBone(FigureBone::Body).SetColor(suit).Box({0, 0.49f, 0}, {0.36f, 0.32f, 0.24f});
    b.SetBone(FigureBone::ArmLeft).Box({-0.24f, 0.46f, 0}, {0.1f, 0.3f, 0.11f});
    b.SetBone(FigureBone::ArmRight).Box({0.24f, 0.46f, 0}, {0.1f, 0.3f, 0.11f});
    b.SetBone(FigureBone::Head).SetColor(skin).SetSmooth(true).Sphere({0, 0.84f, 0}, 0.21f, 0);
    b.SetColor(helmet).Sphere({0, 0.93f, -0.01f}, 0.235f, 0, {1, 0.62f, 1.05f});
    b.SetSmooth(false).SetColor(boots).Box({-0.07f, 0.8f, 0.19f}, {0.05f, 0.07f, 0.03f});
    b.Box({0.07f, 0.8f, 0.19f}, {0.05f, 0.07f, 0.03f});
    // The rifle lies along the hanging arm; raising the arm points it ahead.
    b.SetBone(FigureBone::Weapon).SetColor(Color::Rgb(0x3B3F4A)).Box({0.2f, 0.3f, 0.09f}, {0.07f, 0.3f, 0.1f});
    b.SetColor(Color::Rgb(0x22252C)).Box({0.2f, 0.1f, 0.1f}, {0.04f, 0.12f, 0.04f});
    return b.BuildFigure(SoldierPivots());
}

// The same soldier for far away: no helmet brim, face or arms; about 50 triangles.
inline MeshRef BuildFarSoldier(Color suit = Color::Rgb(0x2F8CFF)) {
    const Color trousers{suit.r * 0.6f, suit.g * 0.6f, suit.b * 0.7f, 1};
    MeshBuilder b;
    b.SetBone(FigureBone::LegLeft).SetColor(trousers).Box({-0.1f, 0.17f, 0}, {0.14f, 0.34f, 0.16f});
    b.SetBone(FigureBone::LegRight).Box({0.1f, 0.17f, 0}, {0.14f, 0.34f, 0.16f});
    b.SetBone(FigureBone::Body).SetColor(suit).Box({0, 0.49f, 0}, {0.56f, 0.32f, 0.24f});
    b.SetBone(FigureBone::Head).SetColor(Color::Rgb(0x3A6B35)).Sphere({0, 0.86f, 0}, 0.23f, 0);
    return b.BuildFigure(SoldierPivots());
}

}  // namespace lf::test
