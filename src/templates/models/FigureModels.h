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
    int headDetail = 0;  // subdivisions of the head and the helmet: 1 is rounder, for figures seen up close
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
