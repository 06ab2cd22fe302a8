#pragma once
// Plays the game's short haptic presets (an enemy or a tire tower destroyed, light, medium, heavy) while
// vibration is switched on. The presets come from the local asset "VibrationConfig" and are replaced whole
// when remote configuration brings its own.
#include <memory>
#include <string_view>

#include "engine/core/Task.h"
#include "foundation/singletons/MonoSingleton.h"
#include "shell/haptics/Haptics.h"
#include "shell/haptics/VibrationConfig.h"

namespace lf {

class Vibrator : public MonoSingleton<Vibrator> {
public:
    static constexpr std::string_view VIBRATION = "Vibration";
    static constexpr std::string_view CONFIG_PATH = "VibrationConfig";

    // Initialises the haptics, applies the local presets and reads the switch; completes at once. Fails when
    // the local preset asset is missing.
    Task<> Init();

    // Plays the preset of `type` on the manager. A type that the presets lack is logged and skipped, so that
    // a squad change, a click or a boss's death goes on without it.
    static void Vibrate(VibrationPresetType type);

    bool Active() const { return _active; }
    // Switching on plays the Light preset. The settings option stores "Vibration" itself.
    void SetActive(bool active);

    void ApplyConfig(VibrationConfig config);
    // Applies the remote presets, the text of the configuration value "VibrationConfig", unless it is empty.
    // Throws JsonError for text that does not read as presets, and keeps the presets in use then.
    void ApplyRemoteConfig(std::string_view text);
    const VibrationConfig* Config() const { return _config.get(); }

    void Play(const VibrationConfig::VirationConfigPreset& preset);
    // Seconds for both durations; `duration_legacy` of 0 plays nothing on a device without advanced
    // haptics. Failures of the device are dropped.
    void Play(float amplitude, float frequency, float duration, float duration_legacy);

    // The application's focus, passed on to the haptics; an ad that starts counts as a loss of focus.
    void ProcessApplicationFocus(bool focused);

protected:
    void OnStart() override;

private:
    void PlayPreset(VibrationPresetType type);
    void EnsureHaptics();

    std::unique_ptr<VibrationConfig> _config;
    bool _active = true;
    Haptics _haptics;
};

}  // namespace lf
