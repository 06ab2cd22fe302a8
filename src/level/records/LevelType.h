#pragma once
// The track layout of a level: the main track alone, or with one or two side lanes of stages.
#include <cstdint>
#include <span>
#include <string_view>

namespace lf {

enum class LevelType : int32_t { Normal, TwoLaneNormal, TwoLaneGateMover, ThreeLane, TwoLaneRight };

inline constexpr std::string_view LevelTypeNames[] = {"Normal", "TwoLaneNormal", "TwoLaneGateMover", "ThreeLane",
                                                      "TwoLaneRight"};
inline std::span<const std::string_view> NamesOf(LevelType) { return LevelTypeNames; }

}  // namespace lf
