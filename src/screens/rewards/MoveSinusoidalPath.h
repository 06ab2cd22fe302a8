#pragma once
// A path that arches like half a sine wave from a start to an end, and a frame-driven move along it that starts
// slowly and speeds up.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace lf {

class Transform;

class MoveSinusoidalPath {
public:
    // `numPoints` points (at least two are made) from `start` to `end`, lifted by sin(u * frequency * pi) *
    // amplitude; z is 0.
    static std::vector<Vec3> CreateSinusoidalPath(Vec3 start, Vec3 end, float frequency, float amplitude,
                                                  int numPoints);
    // Moves `transform` along the path in `duration` seconds of game time and ends exactly at `end`.
    static Task<> MoveAlongSinusoidalPath(Ref<Transform> transform, Vec3 start, Vec3 end, float frequency,
                                          float amplitude, int numPoints, float duration);
    // Where the move stands at time fraction `t` (0 to 1) of `path`.
    static Vec3 PointAt(const std::vector<Vec3>& path, float t);
};

}  // namespace lf
