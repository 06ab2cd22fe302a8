#pragma once
// A box of a size around the collider's centre, turned and scaled with its object.
#include "engine/physics/Collider.h"

namespace lf {

class BoxCollider : public Collider {
public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

protected:
    ColliderShape ShapeFor(const Transform& transform) const override;

private:
    Vec3 _size{1.0f};
};

}  // namespace lf
