/*
 * Forwards each call to the current engine's PhysicsSystem or its world, translating between the
 * world's ids and the colliders that game code knows. It holds no state of its own.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"

namespace lf {

int Physics::OverlapSphere(Vec3 center, float radius, uint32_t layerMask, TriggerInteraction triggers,
                           std::span<Collider*> out) {
    PhysicsSystem& system = PhysicsSystem::Current();
    // The scratch is exactly as long as `out`, which limits the world to as many ids as there is
    // room for colliders. It is shared, so the ids are translated before anything else can ask for
    // it.
    const std::span<ColliderId> ids = system.IdScratch(out.size());
    const int count = system.World().OverlapSphere(center, radius, layerMask, triggers, ids);
    for (int i = 0; i < count; ++i) out[size_t(i)] = system.ColliderOf(ids[size_t(i)]);
    return count;
}

void Physics::SphereCasts(std::span<const SphereCastCommand> commands, std::span<SphereCastHit> results, int maxHits,
                          int minCommandsPerJob) {
    World().SphereCasts(commands, results, maxHits, minCommandsPerJob);
}

Collider* Physics::ColliderOf(ColliderId id) { return PhysicsSystem::Current().ColliderOf(id); }

void Physics::SetLayersInteract(int layerA, int layerB, bool interact) {
    World().SetLayersInteract(layerA, layerB, interact);
}

void Physics::SyncTransforms() { PhysicsSystem::Current().SyncTransforms(); }

PhysicsWorld& Physics::World() { return PhysicsSystem::Current().World(); }

}  // namespace lf
