#pragma once
// How many soldiers a gate adds or takes for a squad of `squad` soldiers. Every product is formed in single
// precision; each kind keeps its own rounding: multiplier gates and reward multipliers take the nearest whole
// number with halves to the even neighbour, fixed sides and plain reward values cut the fraction off.
#include <cstdint>

namespace lf {

struct SquadChange {
    int32_t add = 0;
    int32_t remove = 0;

    friend bool operator==(const SquadChange&, const SquadChange&) = default;
};

// X m: the squad keeps nearest(m x n) soldiers when m is below 1, else gains nearest((m - 1) x n).
SquadChange MultiGateChange(float multiplier, int32_t squad);
// A reward gate: a multiplier adds nearest((m - 1) x n) or takes nearest((1 - m) x n); a plain value adds or
// takes its whole part.
SquadChange RewardGateChange(bool isMulti, float value, int32_t squad);
// A fixed side: as a reward gate, but a multiplier's share of the squad is cut off, not rounded.
SquadChange FixedSideChange(bool isMulti, float value, int32_t squad);

// The squad's size now, and the change applied to it (gains with their flourish, losses caused by a gate).
int32_t CurrentSquadSize();
void ApplySquadChange(SquadChange change);

}  // namespace lf
