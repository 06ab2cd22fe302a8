/*
 * Each switch reads its state back from the key-value store and keeps no copy. A flip writes the
 * new value first and then calls the kind's own Apply, which passes it to the sound manager or the
 * vibrator.
 */
#include "screens/settings/SettingOption.h"

#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "shell/audio/SoundManager.h"
#include "shell/haptics/Vibrator.h"

namespace lf {

bool SettingOption::IsTriggered() { return Prefs::Store().GetInt(Key(), 1) == 1; }

void SettingOption::Trigger() {
    // Only a stored 1 counts as on, so another number, say 2, reads as off and flips to 1.
    const bool on = !IsTriggered();
    Prefs::Store().SetInt(Key(), on ? 1 : 0);
    Apply(on);
}

void SoundSettingOption::Apply(bool on) { SoundManager::SetSfxEnable(on); }

void MusicSettingOption::Apply(bool on) { SoundManager::SetMusicEnable(on); }

void VibrationSettingOption::Apply(bool on) { Vibrator::Instance().SetActive(on); }

std::unique_ptr<SettingOption> SettingOptionFactory::GetOption(SettingOptionType type) {
    switch (type) {
        case SettingOptionType::Sound:
            return std::make_unique<SoundSettingOption>();
        case SettingOptionType::Music:
            return std::make_unique<MusicSettingOption>();
        case SettingOptionType::Vibration:
            return std::make_unique<VibrationSettingOption>();
        // This kind has no Apply of its own: a flip changes just the stored value.
        case SettingOptionType::Notification:
            return std::make_unique<NotificationSettingOption>();
    }
    return nullptr;
}

}  // namespace lf
