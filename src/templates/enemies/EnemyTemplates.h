#pragma once
// The twelve walking enemies as an editor would have made them, their pool rows, and the enemy crowd with its
// two roots for the game scene.
#include <string_view>
#include <vector>

#include "foundation/pools/ObjectKey.h"
#include "foundation/pools/PoolConfigData.h"

namespace lf {

class EnemyCrowdManager;
class Transform;

// The pool keys of the twelve enemy kinds.
inline constexpr ObjectKey kEnemyKeys[] = {
    ObjectKey::ZombieEnemy,  ObjectKey::GoblinEnemy, ObjectKey::SkeletonEnemy, ObjectKey::FrankEnemy,
    ObjectKey::PumpkinEnemy, ObjectKey::NurseEnemy,  ObjectKey::ChefEnemy,     ObjectKey::SnowEnemy,
    ObjectKey::HikerEnemy,   ObjectKey::GirlEnemy,   ObjectKey::DiverEnemy,    ObjectKey::PatientEnemy,
};

// Registers one template per enemy key, under the key's name, and tells the pools their component type.
void RegisterEnemyTemplates();

// The enemy pools' rows, for the pool configuration.
std::vector<PoolData> EnemyPoolRows();

// The enemy crowd under `parent`, for the game scene: its manager with the far enemies' root and the movers'
// root, and the physics layers of the enemies set up for this world.
EnemyCrowdManager& BuildEnemyCrowd(Transform* parent);

}  // namespace lf
