/*
 * Builds the three kinds of shape, filling only the fields each kind uses, and derives their
 * bounds as a reach to either side of the centre.
 */
#include "engine/physics/ColliderShape.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace lf {

ColliderShape ColliderShape::Sphere(Vec3 center, float radius) {
    ColliderShape shape;
    shape.kind = ShapeKind::Sphere;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

ColliderShape ColliderShape::Capsule(Vec3 a, Vec3 b, float radius) {
    ColliderShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.center = (a + b) * 0.5f;
    shape.radius = radius;
    const float length = glm::length(b - a);
    // End points that nearly coincide give no direction, so the defaults stay: half length 0, a
    // sphere.
    if (length > 1e-6f) {
        shape.axis = (b - a) / length;
        shape.halfLength = length * 0.5f;
    }
    return shape;
}

ColliderShape ColliderShape::Box(Vec3 center, Vec3 halfExtents, Quat rotation) {
    ColliderShape shape;
    shape.kind = ShapeKind::Box;
    shape.center = center;
    // Mirrored extents may come in negative, and would turn the bounds inside out.
    shape.halfExtents = glm::abs(halfExtents);
    shape.rotation = glm::normalize(rotation);
    return shape;
}

Aabb ColliderShape::Bounds() const {
    Vec3 reach;
    switch (kind) {
        case ShapeKind::Sphere:
            reach = Vec3(radius);
            break;
        case ShapeKind::Capsule:
            // An upright capsule of half length 0.5 and radius 0.5 reaches 0.5 sideways and 1 up
            // and down.
            reach = glm::abs(axis) * halfLength + Vec3(radius);
            break;
        case ShapeKind::Box: {
            // The box's reach along each world axis is the sum of its rotated half extents' parts.
            const glm::mat3 axes = glm::mat3_cast(rotation);
            // A cube of half extent 1 turned 45 degrees about y reaches about 1.41 along x and z,
            // and 1 along y.
            reach = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                    glm::abs(axes[2]) * halfExtents.z;
            break;
        }
    }
    return {center - reach, center + reach};
}

}  // namespace lf
