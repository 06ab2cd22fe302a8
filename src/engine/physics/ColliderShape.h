#pragma once
// A collider's shape placed in the world: a sphere, a capsule or an oriented box, and its axis-aligned bounds.
// The physics world stores these as they are, so every query reads world coordinates without a transform.
#include "engine/core/Math.h"

#include <cstdint>

namespace lf {

enum class ShapeKind : uint8_t { Sphere, Capsule, Box };

struct Aabb {
    Vec3 min{0.0f};
    Vec3 max{0.0f};

    // Without early outs: the broad phase tests many boxes that overlap by chance, where branches mispredict.
    bool Overlaps(const Aabb& other) const {
        return (min.x <= other.max.x) & (other.min.x <= max.x) & (min.y <= other.max.y) & (other.min.y <= max.y) &
               (min.z <= other.max.z) & (other.min.z <= max.z);
    }
};

struct ColliderShape {
    ShapeKind kind = ShapeKind::Sphere;
    float radius = 0.0f;          // sphere and capsule
    Vec3 center{0.0f};            // of the sphere, of the capsule's segment, of the box
    Vec3 axis{0.0f, 1.0f, 0.0f};  // capsule: unit direction of its segment
    float halfLength = 0.0f;      // capsule: half its segment's length; 0 makes a sphere
    Vec3 halfExtents{0.0f};       // box, along its own axes
    Quat rotation{1, 0, 0, 0};    // box: from its own axes to the world's (unit length)

    static ColliderShape Sphere(Vec3 center, float radius);
    // A capsule with its segment's two end points.
    static ColliderShape Capsule(Vec3 a, Vec3 b, float radius);
    static ColliderShape Box(Vec3 center, Vec3 halfExtents, Quat rotation = Quat(1, 0, 0, 0));

    Vec3 SegmentStart() const { return center - axis * halfLength; }
    Vec3 SegmentEnd() const { return center + axis * halfLength; }
    Aabb Bounds() const;
};

}  // namespace lf
