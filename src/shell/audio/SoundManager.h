#pragma once
// Plays the game's sound effects and its looping music, and keeps the two switches "Sound" and "Music" that
// the settings screen flips. Both switches read off until Init has read them from the store, so nothing is
// heard before start-up has reached the sound step.
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Tween.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class AudioDevice;
class SoundHandler;
struct SoundData;

class SoundManager : public MonoSingleton<SoundManager> {
public:
    static constexpr std::string_view SOUND = "Sound";
    static constexpr std::string_view MUSIC = "Music";
    static constexpr std::string_view HANDLER = "SoundHandler";
    static constexpr std::string_view DATA = "Sound Data";
    // What PlayMusic takes to keep the volume the music already has.
    static constexpr float kKeepVolume = -1.0f;

    // Reads the switches, makes the player object and loads the sound configuration; fails when either
    // asset is missing, which stops the start-up.
    Task<> Init();

    static bool SfxEnable();
    // Raises OnSoundChange, then stores the switch, also when it does not change.
    static void SetSfxEnable(bool enable);
    static bool MusicEnable();
    // On resumes the music where it was (or starts the track that PlayMusic left waiting); off pauses it.
    static void SetMusicEnable(bool enable);
    // Raised with the new effect switch whenever it is set.
    static Signal<bool>& OnSoundChange();

    // Plays `clip` once at `volume` (0 to 1) while effects are on; a missing clip plays nothing.
    void PlayOneShot(const AudioClipPtr& clip, float volume);
    // Makes `clip` the looping music; a clip that is already playing goes on undisturbed. With music off the
    // clip waits until music is switched on. kKeepVolume keeps the current volume.
    void PlayMusic(const AudioClipPtr& clip, float volume);
    void StopMusic();
    // Moves the music volume to `volume` over 1 s; a later call takes over from where this one got to.
    void SetMusicVolume(float volume);
    // Plays a randomly chosen game theme at the current volume, as after an interstitial ad.
    void ResetOnInterAdHidden();
    // One of the button clicks, chosen at random, at ClickVolume.
    void PlayClickSFX();
    static constexpr float ClickVolume = 0.35f;

    bool IsReady() const { return _soundData != nullptr; }
    SoundData* Data() const { return _soundData; }
    // The world's audio output (effects and music); null until Init has made the player object. The ad
    // service pauses it while a video plays.
    AudioDevice* Output() const;
    // The music player: the output's looping track.
    AudioDevice* GetMusicPlayer() const { return Output(); }

protected:
    void OnStart() override;

private:
    SoundData* _soundData = nullptr;
    Ref<SoundHandler> _soundHandler;
    Tween _musicFade;
};

}  // namespace lf
