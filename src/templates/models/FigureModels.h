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
};

std::array<Vec3, FigureBoneCount> FigurePivots();
MeshRef BuildFigure(const FigureLook& look);
// The same figure for far away, without its details.
MeshRef BuildFarFigure(const FigureLook& look);

}  // namespace lf
