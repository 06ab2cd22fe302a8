#pragma once
// The kinds of walking enemy; a record's kind selects the pool its enemy comes from.
#include <cstdint>
#include <span>
#include <string_view>

namespace lf {

enum class EnemyType : int32_t {
    ZombieEnemy,
    GoblinEnemy,
    SkeletonEnemy,
    NurseZombie,
    PumpkinZombie,
    ChefSkeleton,
    FrankEnemy,
    GirlEnemy,
    DiverEnemy,
    SnowEnemy,
    HikerEnemy,
    PatientEnemy,
};

inline constexpr std::string_view EnemyTypeNames[] = {
    "ZombieEnemy", "GoblinEnemy", "SkeletonEnemy", "NurseZombie", "PumpkinZombie", "ChefSkeleton",
    "FrankEnemy",  "GirlEnemy",   "DiverEnemy",    "SnowEnemy",   "HikerEnemy",    "PatientEnemy",
};
inline std::span<const std::string_view> NamesOf(EnemyType) { return EnemyTypeNames; }

}  // namespace lf
