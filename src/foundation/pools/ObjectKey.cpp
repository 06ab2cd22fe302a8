/*
 * Tells the pools two things about a key: its name, used for holder objects and log lines, and
 * whether it belongs to an enemy, which decides if the manager resizes its pool on request. Both
 * are plain lookups without state.
 */
#include "foundation/pools/ObjectKey.h"

namespace lf {

std::string_view ObjectKeyName(ObjectKey key) {
    // A name's position is its key's number, so the order must follow the enumeration: BruteBoss
    // is 15 and stands sixteenth.
    static constexpr std::string_view kNames[kObjectKeyCount] = {
        "Soldier",        "Projectile", "ZombieEnemy",       "GoblinEnemy",    "SkeletonEnemy",
        "TireTower",      "GateSingle", "GateTwo",           "GateMulti",      "Barrel",
        "Weapon",         "CoinObject", "ProjectileDestroy", "TireExplode",    "WeaponBonus",
        "BruteBoss",      "WorkerBoss", "ScientistBoss",     "RiderBoss",      "RemovePlayerEffect",
        "GateRewardLane", "GateFixed",  "FrankEnemy",        "PumpkinEnemy",   "NurseEnemy",
        "ChefEnemy",      "FarmerBoss", "DoctorBoss",        "ContainmentPod", "Barrier",
        "PodHaft",        "PodFull",    "KingKongBoss",      "FatassBoss",     "ChickenBoss",
        "SnowEnemy",      "HikerEnemy", "GirlEnemy",         "DiverEnemy",     "PatientEnemy",
        "BearBoss",
    };
    const auto index = static_cast<int32_t>(key);
    // Numbers such as -1 or 41 give "?" instead of reading past the table.
    if (index < 0 || index >= kObjectKeyCount) return "?";
    return kNames[index];
}

// Bosses do not count as enemies here: BruteBoss gives false, so the manager reports 0 for its
// pool and ignores requests to resize it.
bool IsEnemyKey(ObjectKey key) {
    switch (key) {
        case ObjectKey::ZombieEnemy:
        case ObjectKey::GoblinEnemy:
        case ObjectKey::SkeletonEnemy:
        case ObjectKey::FrankEnemy:
        case ObjectKey::PumpkinEnemy:
        case ObjectKey::NurseEnemy:
        case ObjectKey::ChefEnemy:
        case ObjectKey::SnowEnemy:
        case ObjectKey::HikerEnemy:
        case ObjectKey::GirlEnemy:
        case ObjectKey::DiverEnemy:
        case ObjectKey::PatientEnemy:
            return true;
        default:
            return false;
    }
}

}  // namespace lf
