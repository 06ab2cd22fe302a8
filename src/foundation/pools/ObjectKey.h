#pragma once
// The keys of the object pools, one per kind of pooled object.
#include <cstdint>
#include <string_view>

namespace lf {

enum class ObjectKey : int32_t {
    Soldier = 0,
    Projectile = 1,
    ZombieEnemy = 2,
    GoblinEnemy = 3,
    SkeletonEnemy = 4,
    TireTower = 5,
    GateSingle = 6,
    GateTwo = 7,
    GateMulti = 8,
    Barrel = 9,
    Weapon = 10,
    CoinObject = 11,
    ProjectileDestroy = 12,
    TireExplode = 13,
    WeaponBonus = 14,
    BruteBoss = 15,
    WorkerBoss = 16,
    ScientistBoss = 17,
    RiderBoss = 18,
    RemovePlayerEffect = 19,
    GateRewardLane = 20,
    GateFixed = 21,
    FrankEnemy = 22,
    PumpkinEnemy = 23,
    NurseEnemy = 24,
    ChefEnemy = 25,
    FarmerBoss = 26,
    DoctorBoss = 27,
    ContainmentPod = 28,
    Barrier = 29,
    PodHaft = 30,
    PodFull = 31,
    KingKongBoss = 32,
    FatassBoss = 33,
    ChickenBoss = 34,
    SnowEnemy = 35,
    HikerEnemy = 36,
    GirlEnemy = 37,
    DiverEnemy = 38,
    PatientEnemy = 39,
    BearBoss = 40,
};

inline constexpr int32_t kObjectKeyCount = 41;

// The key's enumeration name ("ZombieEnemy"); the number for a value outside the list.
std::string_view ObjectKeyName(ObjectKey key);
// Whether the key's pool holds enemies (the only pools that grow and shrink on request).
bool IsEnemyKey(ObjectKey key);

}  // namespace lf
