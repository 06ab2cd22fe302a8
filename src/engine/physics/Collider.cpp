/*
 * Passes a collider's changes on to the physics system, but only while it holds an id; changes
 * made before that are picked up when enabling adds it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/SceneObject.h"

namespace lf {

void Collider::SetCenter(Vec3 center) {
    _center = center;
    ShapeChanged();
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    if (_id) PhysicsSystem::Current().World().SetTrigger(_id, isTrigger);
}

bool Collider::CompareTag(std::string_view tag) const { return Owner().CompareTag(tag); }

ColliderShape Collider::WorldShape() const { return ShapeFor(Tf()); }

Vec3 Collider::ClosestPoint(Vec3 point) const { return lf::ClosestPoint(WorldShape(), point); }

void Collider::ShapeChanged() {
    // Resync is needed since a new size or centre leaves the transform's version as it was.
    if (_id) PhysicsSystem::Current().Resync(*this);
}

void Collider::OnEnable() { PhysicsSystem::Current().Add(*this); }

void Collider::OnDisable() { PhysicsSystem::Current().Remove(*this); }

}  // namespace lf
