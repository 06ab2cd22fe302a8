#pragma once
// A registry of the colliders of shootable lane objects and their targets, for code that needs a collider's
// IProjectileHit without walking the hierarchy. The projectile step resolves its targets on its own. One
// registry per world.
#include <cstddef>

namespace lf {

class Collider;
class Component;
class IProjectileHit;

class ProjectileHitCache {
public:
    // Both must be present; `owner` is the component that implements the target.
    static void Register(Collider* hitCollider, IProjectileHit* hitTarget, Component* owner);
    static void Unregister(Collider* hitCollider);
    // False for a collider that is not registered, or whose collider or target is gone.
    static bool TryGet(Collider* hitCollider, IProjectileHit*& hitTarget);
    static void Clear();
    static size_t Count();
};

}  // namespace lf
