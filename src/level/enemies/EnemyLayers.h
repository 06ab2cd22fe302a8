#pragma once
// The physics layer of the walking enemies. Shots sweep it; soldiers and the squad's front meet it; enemies
// do not meet each other.
namespace lf {

inline constexpr int kEnemyLayer = 10;

}  // namespace lf
