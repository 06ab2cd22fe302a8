/*
 * Turns the centre, size and object transform into a world-space box.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Transform.h"

namespace lf {

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::ShapeFor(const Transform& transform) const {
    const Mat4& toWorld = transform.LocalToWorld();
    // Each matrix column's length is that axis's scale: size 2 at scale 3 gives half extent 3.
    const Vec3 scale(glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])), glm::length(Vec3(toWorld[2])));
    return ColliderShape::Box(Vec3(toWorld * Vec4(Center(), 1.0f)), 0.5f * _size * scale, transform.Rotation());
}

}  // namespace lf
