#pragma once
// The physics layers that shots care about. Shots sweep every layer but their own and the squad's: a volley
// starts among the soldiers, whose colliders would otherwise fill a sweep's few hit records.
#include <cstdint>

#include "engine/physics/PhysicsWorld.h"

namespace lf {

inline constexpr int kProjectileLayer = 8;
inline constexpr int kPlayerLayer = 9;
inline constexpr uint32_t kProjectileHitMask = kAllLayers & ~(1u << kProjectileLayer) & ~(1u << kPlayerLayer);

}  // namespace lf
