#pragma once
// The low-poly pieces that the backgrounds are built from, each added to a mesh builder at a place on the
// ground: trees, buildings, lamps, rocks, crops, furniture. Sizes are metres; y is the ground under the piece.
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/MeshBuilder.h"

namespace lf::mapkit {

void RoundTree(MeshBuilder& b, Vec3 at, float height, Color crown);
void Pine(MeshBuilder& b, Vec3 at, float height, Color needles, bool snowy);
void PalmTree(MeshBuilder& b, Vec3 at, float height);
// A block of `size` whose face toward the track (`facing` -1 or +1 on x) carries rows of windows.
void Building(MeshBuilder& b, Vec3 at, Vec3 size, Color wall, Color window, float facing);
void LampPost(MeshBuilder& b, Vec3 at, float facing, Color pole, Color lamp);
void Rock(MeshBuilder& b, Vec3 at, float size, Color color);
void Cactus(MeshBuilder& b, Vec3 at, float height);
void Hedge(MeshBuilder& b, Vec3 at, Vec3 size, Color color);
void Bench(MeshBuilder& b, Vec3 at, float facing);
void FlowerBed(MeshBuilder& b, Vec3 at, Random& random);
void HayBale(MeshBuilder& b, Vec3 at);
void FencePost(MeshBuilder& b, Vec3 at, float length);
void Barn(MeshBuilder& b, Vec3 at, float facing);
void Mesa(MeshBuilder& b, Vec3 at, Vec3 size, Color rock, Color band);
void Buoy(MeshBuilder& b, Vec3 at);
void Snowman(MeshBuilder& b, Vec3 at);
void HospitalBed(MeshBuilder& b, Vec3 at, float facing);
void PottedPlant(MeshBuilder& b, Vec3 at);
void Pipe(MeshBuilder& b, Vec3 at, float length, float radius, Color color);
void BridgeTower(MeshBuilder& b, Vec3 at, float height, Color steel);

// A colour a little lighter (amount > 0) or darker (< 0).
Color Shade(Color color, float amount);

}  // namespace lf::mapkit
