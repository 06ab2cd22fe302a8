/*
 * Builds an arched list of points and moves a transform along it frame by frame.
 * MoveAlongSinusoidalPath creates the path once, then PointAt turns each elapsed fraction into a
 * position between two neighbouring points.
 */
#include "screens/rewards/MoveSinusoidalPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace lf {

std::vector<Vec3> MoveSinusoidalPath::CreateSinusoidalPath(Vec3 start, Vec3 end, float frequency, float amplitude,
                                                           int numPoints) {
    // Two points are the least that keep the division by numPoints - 1 valid.
    numPoints = std::max(numPoints, 2);
    std::vector<Vec3> path;
    path.reserve(static_cast<size_t>(numPoints));
    for (int k = 0; k < numPoints; ++k) {
        const float u = static_cast<float>(k) / static_cast<float>(numPoints - 1);
        const float lift = std::sin(u * frequency * std::numbers::pi_v<float>) * amplitude;
        path.emplace_back(start.x + (end.x - start.x) * u, start.y + (end.y - start.y) * u + lift, 0.0f);
    }
    return path;
}

Vec3 MoveSinusoidalPath::PointAt(const std::vector<Vec3>& path, float t) {
    // Squaring t gives the slow start. With 20 points, t = 0.5 gives 0.25 * 19 = 4.75, three
    // quarters of the way from point 4 to point 5.
    const float s = t * t * static_cast<float>(path.size() - 1);
    const size_t k = std::min(static_cast<size_t>(std::max(s, 0.0f)), path.size() - 1);
    const size_t next = std::min(k + 1, path.size() - 1);
    const float fraction = std::clamp(s - static_cast<float>(k), 0.0f, 1.0f);
    return path[k] + (path[next] - path[k]) * fraction;
}

Task<> MoveSinusoidalPath::MoveAlongSinusoidalPath(Ref<Transform> transform, Vec3 start, Vec3 end, float frequency,
                                                   float amplitude, int numPoints, float duration) {
    const std::vector<Vec3> path = CreateSinusoidalPath(start, end, frequency, amplitude, numPoints);
    float elapsed = 0;
    while (elapsed < duration) {
        // The transform can disappear between frames, so it is checked on each pass.
        if (!transform) co_return;
        transform->SetPosition(PointAt(path, elapsed / duration));
        elapsed += Time::DeltaTime();
        co_await NextFrame();
    }
    // The last frame usually falls short of the end, so the exact position, z included, is set
    // here.
    if (transform) transform->SetPosition(end);
}

}  // namespace lf
