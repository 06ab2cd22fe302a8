/*
 * Resolves one target on enabling and registers the colliders below with it. The list found then
 * is kept, so disabling removes those same entries even if the children have changed since.
 */
#include "run/projectiles/ProjectileHitRegister.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "run/projectiles/IProjectileHit.h"
#include "run/projectiles/ProjectileHitCache.h"

namespace lf {

void ProjectileHitRegister::OnEnable() {
    Component* owner = hitTargetBehaviour.Get();
    // A component that is set but does not implement IProjectileHit gives no target; the parents
    // are searched only when none is set.
    _target = owner ? dynamic_cast<IProjectileHit*>(owner) : FindProjectileHitInParents(Owner());
    if (!owner && _target) owner = dynamic_cast<Component*>(_target);
    _colliders.clear();
    if (!_target) return;
    Owner().GetAllInChildren<Collider>(_colliders, true);
    for (Collider* collider : _colliders) ProjectileHitCache::Register(collider, _target, owner);
}

void ProjectileHitRegister::OnDisable() {
    for (Collider* collider : _colliders) ProjectileHitCache::Unregister(collider);
    _colliders.clear();
}

}  // namespace lf
