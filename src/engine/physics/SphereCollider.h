#pragma once
// A sphere around the collider's centre; the object's largest scale widens its radius.
#include "engine/physics/Collider.h"

namespace lf {

class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    ColliderShape ShapeFor(const Transform& transform) const override;

private:
    float _radius = 0.5f;
};

}  // namespace lf
