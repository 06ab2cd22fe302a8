#pragma once
// Mixes the game's sound into one stereo stream: one-shot effects, many at once, and one looping music track
// that can be switched, each group under its own master volume and mute switch, then a soft limiter. It only
// computes samples; AudioDevice hands them to the sound card. Not thread-safe: its owner serialises calls.
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoftLimiter.h"

#include <cstddef>
#include <vector>

namespace lf {

class AudioMixer {
public:
    static constexpr int kChannels = 2;
    static constexpr std::size_t kDefaultMaxVoices = 48;
    static constexpr float kMusicFadeOutSeconds = 0.12f;  // the track being replaced
    static constexpr float kMusicFadeInSeconds = 0.02f;   // enough to start without a click
    // A sound repeated faster than it ends (volleys, coins, gate hits) would pile up in phase and add up to
    // many times its own level; past this many at once, the oldest of them fades out quickly.
    static constexpr std::size_t kMaxVoicesPerClip = 2;
    static constexpr float kStealFadeSeconds = 0.008f;

    explicit AudioMixer(int sampleRate = kAudioSampleRate, std::size_t maxVoices = kDefaultMaxVoices);

    // Plays the clip once at `volume` (0 to 1). Past the voice limit the oldest effect gives way, and past
    // kMaxVoicesPerClip the oldest playing the same clip. An empty clip plays nothing.
    void PlayOneShot(AudioClipPtr clip, float volume = 1.0f);

    // Makes `clip` the music track, held at its start until ResumeMusic; a track that was playing fades out.
    void LoadMusic(AudioClipPtr clip, float volume);
    // LoadMusic, then ResumeMusic: the track plays from its start and loops.
    void PlayMusic(AudioClipPtr clip, float volume);
    void PauseMusic() { _musicPlaying = false; }
    // Plays the track from where it paused; nothing without a track.
    void ResumeMusic();
    // Fades out and forgets the track.
    void StopMusic();
    const AudioClipPtr& MusicClip() const { return _music.clip; }
    bool IsMusicPlaying() const { return _musicPlaying && _music.clip; }
    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float volume);

    float SoundMasterVolume() const { return _soundMaster; }
    void SetSoundMasterVolume(float volume);
    float MusicMasterVolume() const { return _musicMaster; }
    void SetMusicMasterVolume(float volume);
    bool SoundMuted() const { return _soundMuted; }
    void SetSoundMuted(bool muted) { _soundMuted = muted; }
    bool MusicMuted() const { return _musicMuted; }
    void SetMusicMuted(bool muted) { _musicMuted = muted; }
    // While paused the output is silent and nothing advances.
    bool Paused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }

    // Effects and fading tracks still sounding.
    std::size_t VoiceCount() const { return _voices.size(); }

    // Writes `frames` interleaved stereo frames.
    void Render(float* out, std::size_t frames);

    // The loudest summed sample before limiting since the last reset: how hard the mix drives the limiter.
    float InputPeak() const { return _limiter.InputPeak(); }
    void ResetInputPeak() { _limiter.ResetInputPeak(); }

private:
    enum class Bus { Sound, Music };
    struct Voice {
        AudioClipPtr clip;
        double position = 0.0;  // in the clip's frames
        double step = 1.0;      // clip frames per output frame
        float volume = 1.0f;
        float fade = 1.0f;
        float fadeStep = 0.0f;  // per output frame
        bool loop = false;
        Bus bus = Bus::Sound;
    };

    Voice MakeVoice(AudioClipPtr clip, float volume, bool loop, Bus bus) const;
    void FadeOutMusic();
    // Mixes the voice in with the bus gain ramping from `from` to `to`; false once it has ended.
    bool Mix(Voice& voice, float* out, std::size_t frames, float from, float to) const;

    int _sampleRate;
    std::size_t _maxVoices;
    std::vector<Voice> _voices;
    Voice _music;
    bool _musicPlaying = false;
    float _musicVolume = 1.0f;
    float _soundMaster = 1.0f, _musicMaster = 1.0f;
    bool _soundMuted = false, _musicMuted = false, _paused = false;
    float _soundGain = 1.0f, _musicGain = 1.0f;  // bus gains at the end of the last render, for smooth changes
    SoftLimiter _limiter;
};

}  // namespace lf
