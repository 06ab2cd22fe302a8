/*
 * Climbs from the object towards the root and returns the first live component that casts to
 * IProjectileHit, so a nearer target hides those above it.
 */
#include "run/projectiles/IProjectileHit.h"

#include "engine/scene/SceneObject.h"

namespace lf {

IProjectileHit* FindProjectileHitInParents(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->ParentObject()) {
        for (Component* component : at->Components()) {
            if (!component->IsAlive()) continue;
            if (auto* target = dynamic_cast<IProjectileHit*>(component)) return target;
        }
    }
    return nullptr;
}

}  // namespace lf
