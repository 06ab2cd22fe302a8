/*
 * Routes effects and music to the audio output held by the player object. The two switches live in
 * the world's static state, so they can be read and set without a manager, while the output and
 * the clips exist only after Init. Effects check their switch when played; music is loaded or
 * paused instead, so that it can resume.
 */
#include "shell/audio/SoundManager.h"

#include <stdexcept>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/data/Assets.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/scene/Templates.h"
#include "foundation/utils/ScriptExtension.h"
#include "shell/audio/SoundData.h"
#include "shell/audio/SoundHandler.h"

namespace lf {
namespace {

constexpr auto kMusicFadeTime = 1s;

// The switches are the world's, like the manager.
struct SoundSwitches {
    bool sfxEnable = false;
    bool musicEnable = false;
    Signal<bool> onSoundChange;
};

SoundSwitches& Switches() { return Engine::Current().Static<SoundSwitches>(); }

// A switch that was never stored reads as on; a stored number other than 1 reads as off.
bool StoredSwitch(std::string_view key) { return Prefs::Store().GetInt(key, 1) == 1; }

}  // namespace

void SoundManager::OnStart() {
    MonoSingleton::OnStart();
    Owner().KeepAcrossLoads();
}

Task<> SoundManager::Init() {
    SoundSwitches& switches = Switches();
    switches.sfxEnable = StoredSwitch(SOUND);
    switches.musicEnable = StoredSwitch(MUSIC);

    SceneObject* player = co_await Templates::InstantiateAsync(std::string(HANDLER), &Tf());
    // A missing object and an object without the component both end in the same error.
    SoundHandler* handler = player ? player->Get<SoundHandler>() : nullptr;
    if (!handler) throw std::runtime_error("SoundManager: the player object has no SoundHandler");
    _soundHandler = Ref<SoundHandler>(handler);

    _soundData = Assets::Load<SoundData>(std::string(DATA));
    if (!_soundData) throw std::runtime_error("SoundManager: no asset \"Sound Data\"");
}

bool SoundManager::SfxEnable() { return Switches().sfxEnable; }

void SoundManager::SetSfxEnable(bool enable) {
    SoundSwitches& switches = Switches();
    switches.sfxEnable = enable;
    // Listeners run before the store is written: SfxEnable already gives them the new value, the
    // stored preference still the old one.
    switches.onSoundChange(enable);
    Prefs::Store().SetInt(SOUND, enable ? 1 : 0);
}

bool SoundManager::MusicEnable() { return Switches().musicEnable; }

void SoundManager::SetMusicEnable(bool enable) {
    Switches().musicEnable = enable;
    // Without a manager or an output the switch is still set and stored, and PlayMusic obeys it
    // later.
    if (AudioDevice* output = HasInstance() ? Instance().Output() : nullptr) {
        if (enable)
            output->ResumeMusic();
        else if (output->IsMusicPlaying())
            output->PauseMusic();
    }
    Prefs::Store().SetInt(MUSIC, enable ? 1 : 0);
}

Signal<bool>& SoundManager::OnSoundChange() { return Switches().onSoundChange; }

AudioDevice* SoundManager::Output() const {
    SoundHandler* handler = _soundHandler.Get();
    return handler ? &handler->Output() : nullptr;
}

void SoundManager::PlayOneShot(const AudioClipPtr& clip, float volume) {
    AudioDevice* output = Output();
    if (!clip || !output || !SfxEnable()) return;
    output->PlayOneShot(clip, volume);
}

void SoundManager::PlayMusic(const AudioClipPtr& clip, float volume) {
    AudioDevice* output = Output();
    if (!clip || !output) return;
    // This returns before `volume` is looked at, so repeating the playing clip at another volume
    // changes nothing; SetMusicVolume is the way to do that. A paused clip does not count as
    // playing.
    if (output->MusicClip() == clip && output->IsMusicPlaying()) return;
    const float level = volume == kKeepVolume ? output->MusicVolume() : volume;
    if (MusicEnable())
        output->PlayMusic(clip, level);
    else
        output->LoadMusic(clip, level);
}

void SoundManager::StopMusic() {
    if (AudioDevice* output = Output()) output->StopMusic();
}

void SoundManager::SetMusicVolume(float volume) {
    if (!Output()) return;
    // Without this, the old fade and the new one would both write the volume.
    _musicFade.Kill();
    // Unscaled, so that a fade finishes while the game stands still behind a panel or a video.
    _musicFade = Tween::To([this] { return Output() ? Output()->MusicVolume() : 0.0f; },
                           [this](float level) {
                               // The output is looked up at each step, since the player object can
                               // go away while the fade runs.
                               if (AudioDevice* output = Output()) output->SetMusicVolume(level);
                           },
                           volume, kMusicFadeTime)
                     .SetClock(Clock::Unscaled)
                     .SetLink(*this);
}

void SoundManager::ResetOnInterAdHidden() {
    // If the random pick is the theme already playing, it simply plays on.
    if (_soundData) PlayMusic(ScriptExtension::Random(_soundData->gameThemes), kKeepVolume);
}

void SoundManager::PlayClickSFX() {
    if (_soundData) PlayOneShot(ScriptExtension::Random(_soundData->clickSFXs), ClickVolume);
}

}  // namespace lf
