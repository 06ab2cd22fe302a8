#pragma once
// The figures of the game, made with the mesh kit: big-headed, low-poly, posed by bone in the shader.
#include "engine/render/MeshBuilder.h"

namespace lf {

struct FigureLook {
    Color suit = Color::Rgb(0x2F8CFF);
    Color skin = Color::Rgb(0xFFD2A8);
    Color hat = Color::Rgb(0x3A6B35);
    bool helmet = true;  // else a flat cap
    float build = 1.0f;  // width of the body
    bool weapon = true;  // the plain gun in the right hand; soldiers carry theirs as separate models
    int headDetail = 0;  // subdivisions of the helmet, or of a bare head: 1 is rounder, for figures seen up close
    bool backpack = false;
};

std::array<Vec3, FigureBoneCount> FigurePivots();
MeshRef BuildFigure(const FigureLook& look);
// The same figure for far away, without its details.
MeshRef BuildFarFigure(const FigureLook& look);

// The eight weapons a soldier can hold, drawn on the weapon bone in the right hand so that they pose with the
// figure they are placed on: pistol, slug shotgun, twin blaster, rail rifle, rocket launcher, plasma rifle, star
// blaster and golden minigun. `accent` is the colour of the weapon's shot.
MeshRef BuildHeldWeapon(int weaponIndex, Color accent);
// Where that weapon's muzzle is while the figure aims, in the figure's space.
Vec3 HeldWeaponMuzzle(int weaponIndex);

}  // namespace lf

namespace lf {

// --- Boss parts -------------------------------------------------------------------------------------------------
//
// A boss is built of separate parts that its animation turns about each part's pivot, the origin of the part's
// space: a limb hangs from it along -y, a torso or a head stands on it, and the part faces +z. Each function adds
// its shapes to a builder, so that a boss can add its own clothes and props to the same part. Sizes in metres.

struct BossLimbLook {
    float length = 1.2f;
    float thickness = 0.34f;
    Color upper = Color::Rgb(0x6B4E3D);
    Color lower = Color::Rgb(0xF2B48A);
    Color end = Color::Rgb(0xF2B48A);  // the fist, foot or paw
    float endSize = 0.42f;
    bool foot = false;  // a boot that points ahead instead of a fist
};
void AddBossLimb(MeshBuilder& b, const BossLimbLook& look);
// Where the end of that limb is, in the limb's space: where a hand holds its prop.
Vec3 BossLimbEnd(const BossLimbLook& look);

struct BossTorsoLook {
    Vec3 size{1.4f, 1.3f, 0.9f};
    Color color = Color::Rgb(0x8E3B2F);
    Color belt = Color::Rgb(0x2B2118);
    float belly = 0;  // 0 flat; 1 a belly as deep as the torso
    float hunch = 0;  // degrees the chest leans ahead
};
void AddBossTorso(MeshBuilder& b, const BossTorsoLook& look);

struct BossHeadLook {
    float radius = 0.42f;
    Color skin = Color::Rgb(0xF2B48A);
    Color eye = Color::Rgb(0xFFFFFF);
    Color pupil = Color::Rgb(0x1B2A4A);
    Color brow = Color::Rgb(0x3A2A20);
    bool angry = true;  // brows slanted down to the nose
};
void AddBossHead(MeshBuilder& b, const BossHeadLook& look);

}  // namespace lf
