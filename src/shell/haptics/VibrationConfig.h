#pragma once
// The haptic presets in use: the local asset "VibrationConfig", replaced whole by the remote JSON of the same
// name. A lookup takes the first row of each type; later rows of that type are ignored.
#include <array>
#include <string_view>
#include <vector>

#include "shell/haptics/VibrationPresetType.h"

namespace lf {

class Json;

class VibrationConfig {
public:
    // One preset; the member names are those of the JSON, spelling included.
    struct VirationConfigPreset {
        VibrationPresetType preset = VibrationPresetType::None;
        float power = 0;            // amplitude, 0 to 1
        float freqency = 0;         // 0 to 1 of the actuator's range
        float duration = 0;         // seconds
        float duration_legacy = 0;  // seconds, on devices without amplitude and frequency control
    };

    VibrationConfig() = default;
    explicit VibrationConfig(std::vector<VirationConfigPreset> presets) : _presets(std::move(presets)) {}

    // Reads {"presets": [{"preset": 3 or "Light", "power": ..., ...}, ...]}. Throws JsonError for text that
    // is no JSON, a member of the wrong type or a preset type it does not know.
    static VibrationConfig FromJson(const Json& json);
    static VibrationConfig FromJsonText(std::string_view text);

    const std::vector<VirationConfigPreset>& Presets() const { return _presets; }
    void SetPresets(std::vector<VirationConfigPreset> presets);

    // The first row of `type`; null when the list has none.
    const VirationConfigPreset* GetPreset(VibrationPresetType type) const;

private:
    static constexpr int kNoRow = -1;

    void BuildCache() const;

    std::vector<VirationConfigPreset> _presets;
    // Row of each type, built on the first lookup after a change.
    mutable std::array<int, kVibrationPresetTypeCount> _presetCache{};
    mutable bool _cacheBuilt = false;
};

}  // namespace lf
