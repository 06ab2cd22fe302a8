#pragma once
// The low walls that part the main track from the side lanes of stages: one on the left for two lanes, one on
// the right for the right-hand lane, one on each side for three lanes. The lane manager shows the set that the
// level's layout needs.
namespace lf {

class LevelLaneManager;

// Puts the three sets under the manager ("Walls/TwoLane", "Walls/Threelane" and the right-hand one), hidden.
void BuildLaneWalls(LevelLaneManager& lanes);

}  // namespace lf
