#pragma once
// Game code's door to the current engine's physics: queries that answer with colliders, and the settings of
// the world. Queries see the colliders as of the last physics step (or SyncTransforms).
#include "engine/physics/PhysicsWorld.h"

#include <span>

namespace lf {

class Collider;

class Physics {
public:
    // Writes the colliders that touch the sphere into `out`, as many as fit, and returns how many it wrote.
    static int OverlapSphere(Vec3 center, float radius, uint32_t layerMask, TriggerInteraction triggers,
                             std::span<Collider*> out);
    // The batch of the world's SphereCasts; ColliderOf turns a hit's id into its collider.
    static void SphereCasts(std::span<const SphereCastCommand> commands, std::span<SphereCastHit> results, int maxHits,
                            int minCommandsPerJob = 64);
    // The collider of an id while it is enabled, else null.
    static Collider* ColliderOf(ColliderId id);

    // Whether colliders of these two layers make trigger contacts (all pairs do at first).
    static void SetLayersInteract(int layerA, int layerB, bool interact);
    static void SyncTransforms();
    static PhysicsWorld& World();
};

}  // namespace lf
