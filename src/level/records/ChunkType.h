#pragma once
// The difficulty tier of an endless chunk: which chunk asset a slot of the endless layout draws from.
#include <cstdint>
#include <span>
#include <string_view>

namespace lf {

enum class ChunkType : int32_t { Easy, Medium, Hard, Boss };

inline constexpr std::string_view ChunkTypeNames[] = {"Easy", "Medium", "Hard", "Boss"};
inline std::span<const std::string_view> NamesOf(ChunkType) { return ChunkTypeNames; }

}  // namespace lf
