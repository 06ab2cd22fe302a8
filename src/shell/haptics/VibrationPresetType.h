#pragma once
// The haptic presets that the game plays. The numbers and names are those of the stored and remote preset
// lists.
#include <optional>
#include <string_view>

namespace lf {

enum class VibrationPresetType { None = 0, EnemyDes = 1, TireDes = 2, Light = 3, Medium = 4, Heavy = 5 };

inline constexpr int kVibrationPresetTypeCount = 6;

std::string_view VibrationPresetTypeName(VibrationPresetType type);
// The type of a name as VibrationPresetTypeName writes it, or of its number; nothing for anything else.
std::optional<VibrationPresetType> ParseVibrationPresetType(std::string_view text);
std::optional<VibrationPresetType> VibrationPresetTypeFromNumber(long long number);

}  // namespace lf
