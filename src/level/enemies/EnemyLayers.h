#pragma once
// The physics layer of the walking enemies. Shots sweep it; soldiers and the squad's front meet it; enemies
// do not meet each other.
namespace lf {

inline constexpr int kEnemyLayer = 10;
// The squad's front contact volume. Obstacles and bosses meet it; enemies do not, so that an enemy walking into
// the squad reaches a soldier and takes him.
inline constexpr int kSquadFrontLayer = 11;

}  // namespace lf
