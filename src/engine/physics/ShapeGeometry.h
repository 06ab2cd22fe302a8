#pragma once
// The geometry under the physics world's queries and trigger contacts: closest points, overlap tests and the
// sweep of a sphere against one shape. Pure functions of world-space shapes.
#include "engine/physics/ColliderShape.h"

namespace lf {

// Where a swept sphere first touches a shape. `distance` is how far the sphere's centre travelled; `point` is the
// contact on the shape's surface and `normal` points from it toward the sphere's centre.
struct SweepContact {
    float distance = 0.0f;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
};

// The point of the shape nearest to `point`; the point itself when it lies inside.
Vec3 ClosestPoint(const ColliderShape& shape, Vec3 point);
float SquaredDistance(const ColliderShape& shape, Vec3 point);  // 0 inside

bool OverlapsSphere(const ColliderShape& shape, Vec3 center, float radius);
// Touching counts as overlapping.
bool Overlaps(const ColliderShape& a, const ColliderShape& b);

// Sweeps a sphere from `origin` along the unit `direction` for `maxDistance`. A sphere that already overlaps the
// shape touches it at distance 0, at the shape's point nearest to `origin` (the origin itself when it lies inside,
// with the normal against the direction).
bool SweepSphere(const ColliderShape& shape, Vec3 origin, float radius, Vec3 direction, float maxDistance,
                 SweepContact& contact);

}  // namespace lf
