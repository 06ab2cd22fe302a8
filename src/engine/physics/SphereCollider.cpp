/*
 * Places a local sphere in the world and tells the base class when the radius changes.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/Transform.h"

#include <algorithm>

namespace lf {

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::ShapeFor(const Transform& transform) const {
    const Mat4& toWorld = transform.LocalToWorld();
    // The matrix's axis columns have the scales as their lengths; scale (1, 2, 3) turns radius 0.5
    // into 1.5.
    const float scale =
        std::max({glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])), glm::length(Vec3(toWorld[2]))});
    return ColliderShape::Sphere(Vec3(toWorld * Vec4(Center(), 1.0f)), _radius * scale);
}

}  // namespace lf
