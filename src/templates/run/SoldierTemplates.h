#pragma once
// The soldier and the player's side as an editor would have made them: a blue, big-headed, helmeted soldier
// that holds the squad's current weapon, runs, leans into a turn and kicks when it fires; and the player's
// object with its squad root, steering, squad, loadout, volley fire, contact volumes and floating counts.
#include <vector>

#include "foundation/pools/PoolConfigData.h"

namespace lf {

class SceneObject;
class Transform;

inline constexpr const char* kSoldierTemplate = "Soldier";
inline constexpr const char* kCrowdConfigAsset = "CrowdConfig";

// Registers the soldier template and the squad's tuning asset, tells the pools the soldier's component type
// and publishes the soldier's animated properties.
void RegisterSoldierTemplates();

// The pool row of the soldiers, for the pool configuration.
std::vector<PoolData> SoldierPoolRows();

// The player's side under `parent`, for the game scene: the object tagged "Player" that carries the managers,
// its squad root "Soldiers" first among its children.
SceneObject& BuildPlayerSide(Transform* parent);

}  // namespace lf
