/*
 * Places the capsule in the world from its object's matrix, and reports each change of its
 * measures through ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/scene/Transform.h"

#include <algorithm>

namespace lf {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis direction) {
    _direction = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::ShapeFor(const Transform& transform) const {
    const Mat4& toWorld = transform.LocalToWorld();
    const int along = int(_direction);
    const Vec3 axis(toWorld[along]);
    const float axisScale = glm::length(axis);
    // The remainder wraps round to the two other axes: along Y (1) they are 2 and 0.
    const float acrossScale =
        std::max(glm::length(Vec3(toWorld[(along + 1) % 3])), glm::length(Vec3(toWorld[(along + 2) % 3])));
    ColliderShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.center = Vec3(toWorld * Vec4(Center(), 1.0f));
    // The scaled radius comes first because the caps are taken off the half height: height 2 and
    // radius 0.5 at scale 1 leave a half length of 0.5.
    shape.radius = _radius * acrossScale;
    // A height below the two caps leaves a sphere.
    shape.halfLength = std::max(0.5f * _height * axisScale - shape.radius, 0.0f);
    // An axis scaled to zero keeps the default direction instead of dividing by zero.
    if (axisScale > 0.0f) shape.axis = axis / axisScale;
    return shape;
}

}  // namespace lf
