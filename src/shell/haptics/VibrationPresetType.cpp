/*
 * Converts preset types to names and back through one table; text that matches no name is read as
 * a decimal number and passes the same range check as a plain number.
 */
#include "shell/haptics/VibrationPresetType.h"

#include <array>
#include <charconv>

namespace lf {
namespace {

// A name's position is its enum value, so the order must follow the enum.
constexpr std::array<std::string_view, kVibrationPresetTypeCount> kNames = {"None",  "EnemyDes", "TireDes",
                                                                            "Light", "Medium",   "Heavy"};

}  // namespace

std::string_view VibrationPresetTypeName(VibrationPresetType type) {
    const auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

std::optional<VibrationPresetType> VibrationPresetTypeFromNumber(long long number) {
    if (number < 0 || number >= kVibrationPresetTypeCount) return std::nullopt;
    return static_cast<VibrationPresetType>(number);
}

std::optional<VibrationPresetType> ParseVibrationPresetType(std::string_view text) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == text) return static_cast<VibrationPresetType>(i);
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text: "3" gives Light, "3x" gives nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return VibrationPresetTypeFromNumber(number);
}

}  // namespace lf
