#pragma once
// The twelve walking enemies, made with the figure kit on the soldiers' skeleton: each kind has a build, a head
// and a hat or hair of its own, and something it carries, so that the kinds tell apart by outline as well as
// by colour. Every kind comes in three figures: the animated one for near enemies, a coarser still one and a
// very cheap still one for the far crowd.
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace lf {

enum class EnemyKind {
    Zombie,
    Goblin,
    Skeleton,
    Frank,
    Pumpkin,
    Nurse,
    Chef,
    Snow,
    Hiker,
    Girl,
    Diver,
    Patient,
};
inline constexpr int kEnemyKindCount = 12;

enum class EnemyDetail { Near, Still, Cheapest };

MeshRef BuildEnemyFigure(EnemyKind kind, EnemyDetail detail);
// What the kind may carry in its right hand (one is shown at a time); posed with the figure.
std::vector<MeshRef> BuildEnemyProps(EnemyKind kind);
// How tall the kind stands, in metres, for its collider and health bar.
float EnemyHeight(EnemyKind kind);
// Whether it walks with its arms held out ahead.
bool EnemyReaches(EnemyKind kind);

}  // namespace lf
