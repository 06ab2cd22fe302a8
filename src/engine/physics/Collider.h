#pragma once
// The base of the three collider components. While enabled on an active object a collider is a proxy in the
// physics world, placed by its object's transform and on its object's layer; it belongs to the nearest Body
// on its object or above. Trigger contacts reach the components of both objects through their trigger hooks.
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace lf {

class Body;

class Collider : public Component {
public:
    // In the object's own space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    // The body it moves with, or none.
    Body* AttachedBody() const { return _body; }
    // Its proxy in the physics world while enabled; the empty id otherwise.
    ColliderId Id() const { return _id; }
    bool CompareTag(std::string_view tag) const;

    // In world space, from the transform as it is now.
    ColliderShape WorldShape() const;
    Aabb Bounds() const { return WorldShape().Bounds(); }
    // The collider's point nearest to `point`; the point itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;

protected:
    // The shape in world space for this transform, whose matrix may carry a scale.
    virtual ColliderShape ShapeFor(const Transform& transform) const = 0;
    // For a change of a derived collider's size.
    void ShapeChanged();

private:
    friend class PhysicsSystem;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 _center{0.0f};
    bool _isTrigger = false;

    // Kept by the physics system.
    ColliderId _id;
    Body* _body = nullptr;
    int32_t _index = -1;
    uint64_t _syncedVersion = 0;
    uintptr_t _syncedAncestry = 0;
    int _syncedLayer = 0;
};

}  // namespace lf
