#pragma once
// The kind of content that a pack of endless chunks holds: which pack of its tier a slot draws from.
#include <cstdint>
#include <span>
#include <string_view>

namespace lf {

enum class ChunkPackType : int32_t { Gate, Tire, Enemy, Boss, GateTire, TireEnemy, GateEnemy, TireGateEnemy };

inline constexpr std::string_view ChunkPackTypeNames[] = {"Gate",     "Tire",      "Enemy",     "Boss",
                                                          "GateTire", "TireEnemy", "GateEnemy", "TireGateEnemy"};
inline std::span<const std::string_view> NamesOf(ChunkPackType) { return ChunkPackTypeNames; }

}  // namespace lf
