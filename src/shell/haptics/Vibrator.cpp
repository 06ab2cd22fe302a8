/*
 * Plays haptic presets on the current host while an in-memory switch is on. The static entry
 * forwards to the singleton, which finds the type's row in the current config and passes its four
 * values to the last Play overload, where the device's abilities decide the call. Until a config
 * has been applied, playing by type does nothing. The haptics are initialised on demand, by Init,
 * a play or a focus change, once a host is present.
 */
#include "shell/haptics/Vibrator.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/host/Host.h"

namespace lf {
namespace {

using FloatSeconds = std::chrono::duration<float>;

}  // namespace

void Vibrator::OnStart() {
    MonoSingleton::OnStart();
    Owner().KeepAcrossLoads();
}

Task<> Vibrator::Init() {
    Log::Info("Init vibrator");
    EnsureHaptics();
    const VibrationConfig* local = Assets::Load<VibrationConfig>(std::string(CONFIG_PATH));
    if (!local) throw std::runtime_error("Vibrator: no asset \"VibrationConfig\"");
    // Taken by value, so the asset's presets are copied and the asset itself stays unchanged.
    ApplyConfig(*local);
    // Without a stored value vibration is on; a stored number other than 1 switches it off.
    _active = Prefs::Store().GetInt(VIBRATION, 1) == 1;
    co_return;
}

void Vibrator::Vibrate(VibrationPresetType type) { Instance().PlayPreset(type); }

void Vibrator::SetActive(bool active) {
    // Set before playing, because PlayPreset returns early while the switch is off.
    _active = active;
    if (active) PlayPreset(VibrationPresetType::Light);
}

// Destroys the previous config, so pointers obtained from Config() or its rows end here.
void Vibrator::ApplyConfig(VibrationConfig config) { _config = std::make_unique<VibrationConfig>(std::move(config)); }

void Vibrator::ApplyRemoteConfig(std::string_view text) {
    if (!text.empty()) ApplyConfig(VibrationConfig::FromJsonText(text));
}

void Vibrator::PlayPreset(VibrationPresetType type) {
    if (!_active || !_config) return;
    const VibrationConfig::VirationConfigPreset* preset = _config->GetPreset(type);
    if (!preset) {
        Log::Error("Missing vibration preset: {}", VibrationPresetTypeName(type));
        return;
    }
    Play(*preset);
}

void Vibrator::Play(const VibrationConfig::VirationConfigPreset& preset) {
    Play(preset.power, preset.freqency, preset.duration, preset.duration_legacy);
}

void Vibrator::Play(float amplitude, float frequency, float duration, float duration_legacy) {
    if (!_active) return;
    // The host's vibrator takes no frequency; the presets keep theirs for devices that can.
    (void)frequency;
    try {
        // Inside the try, so a std::exception from a late initialisation is dropped here, whereas
        // Init lets it through.
        EnsureHaptics();
        Host& host = Host::Current();
        if (!_haptics.IsVersionSupported()) return;
        if (_haptics.MeetsAdvancedRequirements())
            _haptics.PlayConstant(host, amplitude, FloatSeconds(duration));
        else if (duration_legacy != 0.0f)
            _haptics.PlayStrongest(host, FloatSeconds(duration_legacy));
    } catch (const std::exception&) {
        // A vibration that fails is only a vibration missed.
    }
}

void Vibrator::ProcessApplicationFocus(bool focused) {
    if (!Host::HasCurrent()) return;
    EnsureHaptics();
    _haptics.ProcessApplicationFocus(Host::Current(), focused);
}

void Vibrator::EnsureHaptics() {
    // Does nothing without a host and leaves the haptics uninitialised, so a later call tries
    // again.
    if (!_haptics.IsInitialized() && Host::HasCurrent()) _haptics.Initialize(Host::Current());
}

}  // namespace lf
