/*
 * Keeps a map from collider address to target, held by the engine instance. Entries whose collider
 * or owner has died are not removed by a lookup: TryGet refuses them, but Count includes them
 * until they are unregistered or cleared.
 */
#include "run/projectiles/ProjectileHitCache.h"

#include <unordered_map>

#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "run/projectiles/IProjectileHit.h"

namespace lf {
namespace {

// The target is a plain pointer that cannot tell whether its object still lives, so the reference
// to its owning component answers that.
struct Entry {
    Ref<Collider> collider;
    Ref<Component> owner;
    IProjectileHit* target = nullptr;
};

struct Registry {
    std::unordered_map<const Collider*, Entry> entries;
};

std::unordered_map<const Collider*, Entry>& Entries() { return Engine::Current().Static<Registry>().entries; }

}  // namespace

void ProjectileHitCache::Register(Collider* hitCollider, IProjectileHit* hitTarget, Component* owner) {
    if (!hitCollider || !hitTarget || !owner) return;
    // Registering a collider again replaces its former target and owner.
    Entries()[hitCollider] = {Ref<Collider>(hitCollider), Ref<Component>(owner), hitTarget};
}

void ProjectileHitCache::Unregister(Collider* hitCollider) {
    if (hitCollider) Entries().erase(hitCollider);
}

bool ProjectileHitCache::TryGet(Collider* hitCollider, IProjectileHit*& hitTarget) {
    hitTarget = nullptr;
    if (!hitCollider) return false;
    auto& entries = Entries();
    const auto it = entries.find(hitCollider);
    if (it == entries.end() || !it->second.collider || !it->second.owner) return false;
    hitTarget = it->second.target;
    return true;
}

void ProjectileHitCache::Clear() { Entries().clear(); }

size_t ProjectileHitCache::Count() { return Entries().size(); }

}  // namespace lf
