#pragma once
// The game's sound output: it opens the default output device and plays an AudioMixer's stream on it. Without
// a device it stays silent and every call still succeeds, so the game never depends on hearing. One device can
// be open in a process at a time; a second one stays silent.
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace lf {

class AudioMixer;

struct AudioDeviceOptions {
    int bufferFrames = 1024;  // about 21 ms at 48 kHz: short enough for a shot to land with its muzzle flash
    std::size_t maxVoices = 48;
};

class AudioDevice {
public:
    explicit AudioDevice(AudioDeviceOptions options = {});
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Whether sound reaches a device; false means silent.
    bool IsOpen() const { return _open; }
    // Frames handed to the device so far.
    std::uint64_t FramesPlayed() const { return _framesPlayed.load(std::memory_order_relaxed); }

    // Effects are dropped while silent: with nothing consuming them they would never end.
    void PlayOneShot(AudioClipPtr clip, float volume = 1.0f);

    void LoadMusic(AudioClipPtr clip, float volume);
    void PlayMusic(AudioClipPtr clip, float volume);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();
    AudioClipPtr MusicClip() const;
    bool IsMusicPlaying() const;
    float MusicVolume() const;
    void SetMusicVolume(float volume);

    float SoundMasterVolume() const;
    void SetSoundMasterVolume(float volume);
    float MusicMasterVolume() const;
    void SetMusicMasterVolume(float volume);
    bool SoundMuted() const;
    void SetSoundMuted(bool muted);
    bool MusicMuted() const;
    void SetMusicMuted(bool muted);
    // Pauses and resumes all sound, as when the game loses focus.
    bool Paused() const;
    void SetPaused(bool paused);

    std::size_t VoiceCount() const;

private:
    static void Fill(void* device, std::uint8_t* stream, int bytes);
    bool Open(const AudioDeviceOptions& options);

    mutable std::mutex _mutex;  // between the game's calls and the device's thread
    std::unique_ptr<AudioMixer> _mixer;
    bool _open = false;
    std::atomic<std::uint64_t> _framesPlayed{0};
};

}  // namespace lf
