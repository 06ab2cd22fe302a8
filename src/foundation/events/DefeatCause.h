#pragma once
// Why a run was lost; its lower-case name is the lose reason of the analytics.
#include <cstdint>
#include <string>

namespace lf {

enum class DefeatCause : int32_t {
    Unknown = 0,
    Gate = 1,
    Boss = 2,
    Enemy = 3,
    Object = 4,
    Tire = 5,
    Barrel = 6,
    Barrier = 7,
    Pod = 8,
};

// "unknown", "gate", ... "pod".
std::string LoseReason(DefeatCause cause);

}  // namespace lf
