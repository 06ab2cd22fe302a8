/*
 * Builds the squad's figures, their held weapons and the parts of bosses out of simple solids. The
 * figures and weapons stand with their feet at y 0 and face +z, and end in
 * MeshBuilder::BuildFigure with the pivots from FigurePivots, so that one pose turns a soldier and
 * the weapon placed on it alike. The builder keeps its bone, colour, smoothness and transform from
 * call to call, so the order of calls matters throughout. Boss parts set no bone: they only add
 * shapes to the caller's builder, around the origin as their pivot.
 */
#include "templates/models/FigureModels.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <glm/gtc/matrix_transform.hpp>

namespace lf {
namespace {

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Shared by the near and the far figure, so that both stride alike. Each box is 0.34 high about y
// 0.17, so it runs from the ground to the hip pivot at 0.34. The right leg takes its colour from
// the left one's call.
void Legs(MeshBuilder& b, const FigureLook& look) {
    b.SetBone(FigureBone::LegLeft).SetColor(Shade(look.suit, 0.6f)).Box({-0.1f, 0.17f, 0}, {0.14f, 0.34f, 0.16f});
    b.SetBone(FigureBone::LegRight).Box({0.1f, 0.17f, 0}, {0.14f, 0.34f, 0.16f});
}

}  // namespace

// The joints in the unposed figure's space, indexed by bone. The weapon shares the right
// shoulder's pivot, which keeps it on the arm as the arm swings. The shapes below are placed to
// fit these numbers, so a moved pivot needs its shapes moved too.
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
    if (look.backpack) b.SetColor(Shade(look.suit, 0.55f)).Box({0, 0.5f, -0.16f}, {width * 0.75f, 0.24f, 0.1f});
    // The backpack may have left its darker shade in the builder, so the suit's colour is set
    // again for the arms.
    b.SetColor(look.suit);
    // At build 1 the arm's middle is 0.18 + 0.06 = 0.24 from the centre, just on the shoulder
    // pivot. A wider build moves the arm out but not the pivot, which does no harm to a swing
    // about x.
    b.SetBone(FigureBone::ArmLeft).Box({-width * 0.5f - 0.06f, 0.46f, 0}, {0.1f, 0.3f, 0.11f});
    b.SetBone(FigureBone::ArmRight).Box({width * 0.5f + 0.06f, 0.46f, 0}, {0.1f, 0.3f, 0.11f});
    // Under a helmet little of the head shows: the coarsest sphere draws it as well, as it does every enemy's.
    const int headDetail = look.helmet ? 0 : look.headDetail;
    b.SetBone(FigureBone::Head).SetColor(look.skin).SetSmooth(true).Sphere({0, 0.84f, 0}, 0.21f, headDetail);
    if (look.helmet) {
        b.SetColor(look.hat).Sphere({0, 0.93f, -0.01f}, 0.235f, look.headDetail, {1, 0.62f, 1.05f});
    } else {
        b.SetSmooth(false).SetColor(look.hat).Cylinder({0, 0.98f, 0}, 0.2f, 0.08f, 10);
        b.Box({0, 0.99f, 0.16f}, {0.26f, 0.03f, 0.14f});
    }
    // The helmet branch leaves smoothing on, so it is turned off here for the flat-sided eyes.
    b.SetSmooth(false).SetColor(Color::Rgb(0x1F2A44)).Box({-0.07f, 0.8f, 0.19f}, {0.05f, 0.07f, 0.03f});
    b.Box({0.07f, 0.8f, 0.19f}, {0.05f, 0.07f, 0.03f});
    if (look.weapon) {
        b.SetBone(FigureBone::Weapon).SetColor(Color::Rgb(0x3B3F4A)).Box({0.2f, 0.3f, 0.09f}, {0.07f, 0.3f, 0.1f});
        b.SetColor(Color::Rgb(0x22252C)).Box({0.2f, 0.1f, 0.1f}, {0.04f, 0.12f, 0.04f});
    }
    return b.BuildFigure(FigurePivots());
}

MeshRef BuildFarFigure(const FigureLook& look) {
    MeshBuilder b;
    Legs(b, look);
    // One box stands for the chest and both arms: 0.56 wide at build 1, against 0.58 across the
    // near figure's arms. It all hangs on the body bone, so the arms do not swing, and the head is
    // a single sphere in the hat's colour.
    b.SetBone(FigureBone::Body).SetColor(look.suit).Box({0, 0.49f, 0}, {0.36f * look.build + 0.2f, 0.32f, 0.24f});
    b.SetBone(FigureBone::Head).SetColor(look.hat).Sphere({0, 0.86f, 0}, 0.23f, 0);
    return b.BuildFigure(FigurePivots());
}

// --- Held weapons ---------------------------------------------------------------------------------------------
//
// A held weapon hangs along the right arm when the arm is down: the stock near the shoulder, the muzzle at the
// lowest y. Aiming swings the arm forward, which points it ahead along z.

namespace {

constexpr float kHandX = 0.24f;      // the right arm's line
constexpr float kHandZ = 0.1f;       // a little in front of the arm, so that it sits on top of it when aimed
constexpr float kAimAngle = -1.45f;  // radians about x at the shoulder, as the aiming clips hold the arm
// The shapes are drawn slim and then thickened and stretched about the shoulder's height, so that they read
// from the camera high behind the squad.
constexpr Vec3 kWeaponChunk{1.6f, 1.15f, 1.6f};
// Has to equal the y of the right shoulder in FigurePivots, as kHandX has to equal its x: the
// stretching and the muzzle's place both count from there.
constexpr float kShoulderY = 0.6f;

// Read from right to left: move the pivot to the origin, scale, move back. A point at y 0.15 lands
// at 0.6 - 1.15 * 0.45 = 0.0825, while the pivot itself stays put.
Mat4 Chunky() {
    const Vec3 pivot(kHandX, kShoulderY, kHandZ);
    return glm::translate(Mat4(1.0f), pivot) * glm::scale(Mat4(1.0f), kWeaponChunk) *
           glm::translate(Mat4(1.0f), -pivot);
}

// muzzleY is measured before Chunky stretches the shape, in the same numbers as the build function
// uses, so the two have to be changed together.
struct HeldWeaponShape {
    float muzzleY;
    void (*build)(MeshBuilder& b, Color accent);
};

const Color kGunmetal = Color::Rgb(0x3B3F4A);
const Color kBlack = Color::Rgb(0x22252C);

// In all these shapes lower y is further along the barrel, and once the arm is aimed +z becomes
// the upper side. So the accent plate ends up on top, and the black grip, set toward -z,
// underneath.
void Pistol(MeshBuilder& b, Color accent) {
    b.SetColor(kGunmetal).Box({kHandX, 0.26f, kHandZ}, {0.06f, 0.14f, 0.09f});
    b.SetColor(kBlack).Box({kHandX, 0.33f, kHandZ - 0.04f}, {0.05f, 0.06f, 0.07f});
    b.SetColor(accent).Box({kHandX, 0.25f, kHandZ + 0.046f}, {0.062f, 0.08f, 0.01f});
    b.SetColor(kBlack).Cylinder({kHandX, 0.15f, kHandZ + 0.01f}, 0.022f, 0.06f, 6);
}

void SlugShotgun(MeshBuilder& b, Color accent) {
    b.SetColor(Color::Rgb(0x8B5A2B)).Box({kHandX, 0.39f, kHandZ - 0.01f}, {0.06f, 0.14f, 0.08f});
    b.SetColor(kGunmetal).Box({kHandX, 0.27f, kHandZ}, {0.07f, 0.11f, 0.09f});
    b.SetColor(Color::Rgb(0x6F7480)).Cylinder({kHandX, 0.0f, kHandZ + 0.01f}, 0.032f, 0.22f, 8);
    b.SetColor(accent).Box({kHandX, 0.11f, kHandZ - 0.025f}, {0.075f, 0.09f, 0.06f});
}

void TwinBlaster(MeshBuilder& b, Color accent) {
    b.SetColor(Color::Rgb(0x2E4A36)).RoundedBox({kHandX, 0.27f, kHandZ}, {0.09f, 0.2f, 0.11f}, 0.02f);
    b.SetColor(kGunmetal).Cylinder({kHandX - 0.024f, 0.03f, kHandZ + 0.02f}, 0.02f, 0.16f, 6);
    b.Cylinder({kHandX + 0.024f, 0.03f, kHandZ + 0.02f}, 0.02f, 0.16f, 6);
    b.SetColor(accent).Box({kHandX, 0.2f, kHandZ + 0.058f}, {0.07f, 0.05f, 0.012f});
    b.Box({kHandX, 0.3f, kHandZ + 0.058f}, {0.07f, 0.03f, 0.012f});
}

// The longest of the weapons: its barrel starts at y -0.14. The scope sits at +z so that it rides
// above the body when aimed, and its accent lens sticks out 0.01 beyond the front end.
void RailRifle(MeshBuilder& b, Color accent) {
    b.SetColor(Color::Rgb(0x1F2A44)).Box({kHandX, 0.28f, kHandZ}, {0.06f, 0.22f, 0.08f});
    b.Box({kHandX, 0.43f, kHandZ - 0.02f}, {0.05f, 0.1f, 0.1f});
    b.SetColor(kBlack).Cylinder({kHandX, -0.14f, kHandZ}, 0.018f, 0.32f, 6);
    b.SetColor(kGunmetal).Cylinder({kHandX, 0.2f, kHandZ + 0.07f}, 0.028f, 0.16f, 8);
    b.SetColor(accent).Cylinder({kHandX, 0.19f, kHandZ + 0.07f}, 0.022f, 0.012f, 8);
    b.Box({kHandX, -0.02f, kHandZ}, {0.045f, 0.05f, 0.045f});
}

void RocketLauncher(MeshBuilder& b, Color accent) {
    b.SetColor(Color::Rgb(0x55703A)).Cylinder({kHandX, 0.0f, kHandZ + 0.05f}, 0.07f, 0.5f, 10);
    b.SetColor(Color::Rgb(0x3E5229)).Cylinder({kHandX, 0.44f, kHandZ + 0.05f}, 0.078f, 0.05f, 10);
    b.Cylinder({kHandX, 0.0f, kHandZ + 0.05f}, 0.078f, 0.05f, 10);
    // Centred on the tube's mouth and narrower than it (0.058 against 0.07), so half of the ball
    // shows as the rocket's nose.
    b.SetColor(accent).Sphere({kHandX, 0.0f, kHandZ + 0.05f}, 0.058f, 0);
    b.SetColor(kBlack).Box({kHandX, 0.3f, kHandZ - 0.04f}, {0.05f, 0.07f, 0.06f});
}

void PlasmaRifle(MeshBuilder& b, Color accent) {
    b.SetColor(Color::Rgb(0xE9ECF5)).RoundedBox({kHandX, 0.26f, kHandZ}, {0.08f, 0.28f, 0.11f}, 0.03f);
    b.SetColor(accent).Box({kHandX, 0.2f, kHandZ}, {0.09f, 0.025f, 0.12f});
    b.Box({kHandX, 0.27f, kHandZ}, {0.09f, 0.025f, 0.12f});
    b.SetSmooth(true).Sphere({kHandX, 0.1f, kHandZ}, 0.04f, 1);
    b.SetSmooth(false).SetColor(kGunmetal).Cylinder({kHandX, 0.02f, kHandZ}, 0.022f, 0.07f, 6);
}

void StarBlaster(MeshBuilder& b, Color accent) {
    b.SetColor(Color::Rgb(0xF4F7FF)).Box({kHandX, 0.27f, kHandZ}, {0.07f, 0.2f, 0.1f});
    b.SetColor(accent).Frustum({kHandX, 0.04f, kHandZ}, 0.075f, 0.03f, 0.12f, 8);
    b.Box({kHandX, 0.3f, kHandZ + 0.052f}, {0.04f, 0.04f, 0.012f});
    b.SetColor(kBlack).Box({kHandX, 0.34f, kHandZ - 0.04f}, {0.05f, 0.06f, 0.07f});
}

void GoldenMinigun(MeshBuilder& b, Color accent) {
    const Color gold = Color::Rgb(0xE8B431);
    b.SetColor(gold).Cylinder({kHandX, 0.18f, kHandZ + 0.02f}, 0.065f, 0.16f, 10);
    b.SetColor(kGunmetal);
    // Three barrels a third of a turn apart (2.0944 radians). Their outer edge is at 0.035 + 0.016
    // = 0.051 from the axis, so the accent ring of radius 0.058 closes around them.
    for (int i = 0; i < 3; ++i) {
        const float angle = 2.0944f * static_cast<float>(i);
        b.Cylinder({kHandX + 0.035f * std::cos(angle), -0.06f, kHandZ + 0.02f + 0.035f * std::sin(angle)}, 0.016f,
                   0.25f, 6);
    }
    b.SetColor(accent).Cylinder({kHandX, -0.04f, kHandZ + 0.02f}, 0.058f, 0.025f, 10);
    b.SetColor(kBlack).Box({kHandX, 0.35f, kHandZ - 0.03f}, {0.05f, 0.08f, 0.07f});
}

// The position in this table is the weapon index callers pass, so reordering it changes which
// weapon each index shows.
constexpr HeldWeaponShape kHeldWeapons[] = {
    {0.15f, Pistol},          {0.0f, SlugShotgun},  {0.03f, TwinBlaster}, {-0.14f, RailRifle},
    {-0.02f, RocketLauncher}, {0.02f, PlasmaRifle}, {0.04f, StarBlaster}, {-0.06f, GoldenMinigun},
};

// An index out of range gives the nearest end of the table: -1 the pistol, 8 the minigun.
const HeldWeaponShape& HeldWeapon(int weaponIndex) {
    return kHeldWeapons[std::clamp(weaponIndex, 0, static_cast<int>(std::size(kHeldWeapons)) - 1)];
}

}  // namespace

MeshRef BuildHeldWeapon(int weaponIndex, Color accent) {
    MeshBuilder b;
    // Set before the shapes are added, so that it applies to them; the weapon functions set
    // neither bone nor transform themselves.
    b.SetBone(FigureBone::Weapon).SetTransform(Chunky());
    HeldWeapon(weaponIndex).build(b, accent);
    return b.BuildFigure(FigurePivots());
}

// Stretches the muzzle point as the mesh is stretched, then turns it about the shoulder by
// kAimAngle. For the pistol the offset (0, -0.5175, 0.1) becomes about (0, 0.037, 0.526), so the
// muzzle is near (0.24, 0.64, 0.53). Only the arm's swing is counted, not a lean of the body or
// recoil.
Vec3 HeldWeaponMuzzle(int weaponIndex) {
    const Vec3 shoulder = FigurePivots()[size_t(FigureBone::ArmRight)];
    const Vec3 muzzle = Vec3(Chunky() * Vec4(kHandX, HeldWeapon(weaponIndex).muzzleY, kHandZ, 1));
    const Vec3 offset = muzzle - shoulder;
    const float c = std::cos(kAimAngle), s = std::sin(kAimAngle);
    return shoulder + Vec3(offset.x, c * offset.y - s * offset.z, s * offset.y + c * offset.z);
}

}  // namespace lf

namespace lf {

// --- Boss parts -------------------------------------------------------------------------------------------------

void AddBossLimb(MeshBuilder& b, const BossLimbLook& look) {
    const float half = look.length * 0.5f;
    const float r = look.thickness * 0.5f;
    b.SetSmooth(true);
    b.SetColor(look.upper).Capsule({0, -half - r * 0.3f, 0}, r * 1.08f, half + r * 0.9f, 10);
    b.SetColor(look.lower).Capsule({0, -look.length + r * 0.2f, 0}, r * 0.92f, half + r * 0.6f, 10);
    if (look.foot) {
        b.SetSmooth(false).SetColor(look.end);
        b.RoundedBox({0, -look.length - r * 0.1f, r * 0.5f}, {look.endSize, look.endSize * 0.55f, look.endSize * 1.6f},
                     look.endSize * 0.15f, 2);
    } else {
        b.SetColor(look.end).Sphere({0, -look.length, 0}, look.endSize * 0.5f, 1);
    }
    b.SetSmooth(false);
}

Vec3 BossLimbEnd(const BossLimbLook& look) { return {0, -look.length, 0}; }

// Replaces the builder's transform to lean the torso about its base and leaves the identity
// behind, so a caller has to set its own transform again afterwards.
void AddBossTorso(MeshBuilder& b, const BossTorsoLook& look) {
    const Vec3 s = look.size;
    b.SetSmooth(false).SetColor(look.color);
    b.SetTransform(Trs({0, 0, 0}, {look.hunch, 0, 0}));
    b.RoundedBox({0, s.y * 0.5f, 0}, s, std::min(s.x, s.z) * 0.3f, 2);
    if (look.belly > 0) {
        // The depth starts at 0.6 for the slightest belly and reaches 1.2 at 1. With the default
        // size a full belly comes out to z 0.225 + 0.84 = 1.065, well ahead of the chest at 0.45.
        b.SetSmooth(true).Sphere({0, s.y * 0.35f, s.z * 0.25f}, s.x * 0.5f, 2, {1.0f, 0.85f, 0.6f + 0.6f * look.belly});
        b.SetSmooth(false);
    }
    b.SetColor(look.belt).Box({0, s.y * 0.06f, 0}, {s.x * 1.04f, s.y * 0.12f, s.z * (1.04f + 0.5f * look.belly)});
    b.SetTransform(Mat4(1.0f));
}

void AddBossHead(MeshBuilder& b, const BossHeadLook& look) {
    const float r = look.radius;
    // The centre's height equals the squashed radius, 0.95 r, so the chin rests on the pivot.
    b.SetSmooth(true).SetColor(look.skin).Sphere({0, r * 0.95f, 0}, r, 2, {1.05f, 0.95f, 1.0f});
    // Eyes, pupils and brows on the face, which looks ahead along +z.
    for (float side : {-1.0f, 1.0f}) {
        b.SetColor(look.eye).Sphere({side * r * 0.36f, r * 1.05f, r * 0.82f}, r * 0.2f, 1);
        // Reaches z 1.08 r where the eye ends at 1.02 r, so the pupil stands out of the eye
        // instead of hiding in it.
        b.SetColor(look.pupil).Sphere({side * r * 0.34f, r * 1.04f, r * 0.99f}, r * 0.09f, 0);
        b.SetSmooth(false).SetColor(look.brow);
        const float slant = look.angry ? -side * 22.0f : side * 8.0f;
        // The brow is drawn at the origin and carried into place, so that it tilts about its own
        // middle. The identity has to return before the second eye, whose position is given in the
        // head's space.
        b.SetTransform(Trs({side * r * 0.36f, r * 1.32f, r * 0.86f}, {0, 0, slant}));
        b.Box({0, 0, 0}, {r * 0.5f, r * 0.12f, r * 0.14f});
        b.SetTransform(Mat4(1.0f));
        b.SetSmooth(true);
    }
    b.SetSmooth(false);
}

}  // namespace lf
