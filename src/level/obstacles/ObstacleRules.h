#pragma once
// The arithmetic that tire towers, barrels, barriers and pods share: how a hit takes hit points, how they
// are shown, how many tires a hit knocks off, and which side colliders stand on an outer lane.
#include <cstdint>
#include <string>

namespace lf {

// Beyond this x an obstacle stands on an outer lane and switches on its side collider toward the edge.
inline constexpr float kSideColliderX = 2;

// Hit points left after a hit: a damage of 0 or less takes 1, and hit points never fall below 0.
float ApplyObstacleDamage(float hp, float damage);
// The hit points taken up to the next whole number: 7.2 shows "8".
std::string ObstacleHpText(float hp);
// Tires knocked off a tower of `initial` tires with `hpPerTire` each and `hp` left. A tower without hit
// points per tire keeps its tires until it is destroyed.
int32_t KnockedTires(int32_t initial, float hp, float hpPerTire);
// The tires a tower shows: what the data asks for, at least 1 and no more than the template holds.
int32_t ClampTireCount(int32_t wanted, int32_t templateCapacity);

}  // namespace lf
