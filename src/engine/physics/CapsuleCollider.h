#pragma once
// An upright figure's collider: a capsule of a radius and a full height (caps included) along one of the
// object's axes. The scale along that axis stretches the height, the larger of the two others the radius.
#include "engine/physics/Collider.h"

namespace lf {

enum class Axis : uint8_t { X, Y, Z };

class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    Axis Direction() const { return _direction; }
    void SetDirection(Axis direction);

protected:
    ColliderShape ShapeFor(const Transform& transform) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    Axis _direction = Axis::Y;
};

}  // namespace lf
