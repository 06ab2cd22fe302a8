#pragma once
// Puts every collider under its object, inactive ones included, into the ProjectileHitCache with its target
// while it is enabled, and takes them out when it is disabled.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class Collider;
class IProjectileHit;

class ProjectileHitRegister : public Component {
public:
    // The component that implements IProjectileHit; when not set, the nearest one on the object or above.
    Ref<Component> hitTargetBehaviour;

    IProjectileHit* Target() const { return _target; }

private:
    void OnEnable() override;
    void OnDisable() override;

    IProjectileHit* _target = nullptr;
    std::vector<Collider*> _colliders;
};

}  // namespace lf
