/*
 * Claims the process's single sound output and feeds it from an AudioMixer. SDL's audio thread
 * calls Fill whenever it wants more samples, while the game changes the same mixer through the
 * other methods, so both sides hold _mutex around each mixer call. The mutex is not recursive: a
 * method that holds it must not call another one here that locks. A failed open leaves the object
 * usable but silent.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace lf {
namespace {

// SDL_mixer keeps one output per process.
std::atomic<bool> g_outputTaken{false};

}  // namespace

AudioDevice::AudioDevice(AudioDeviceOptions options)
    : _mixer(std::make_unique<AudioMixer>(kAudioSampleRate, options.maxVoices)) {
    _open = Open(options);
}

bool AudioDevice::Open(const AudioDeviceOptions& options) {
    // The exchange tests and claims the flag in one step, so of two devices opening at once only
    // one gets through. The loser leaves the flag set, because it belongs to the other device.
    if (g_outputTaken.exchange(true)) {
        Log::Warning("Sound output already in use; this one stays silent");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No sound: {}", SDL_GetError());
        g_outputTaken = false;
        return false;
    }
    // No format changes are allowed, so the stream is always float stereo at the mixer's rate and SDL converts
    // for the hardware. The effects are mixed here rather than on SDL_mixer's channels, which add with a hard
    // clamp: only a mix in float can pass through the soft limiter before it reaches full scale.
    if (Mix_OpenAudioDevice(kAudioSampleRate, AUDIO_F32SYS, AudioMixer::kChannels, options.bufferFrames, nullptr, 0) !=
        0) {
        Log::Warning("No sound: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_outputTaken = false;
        return false;
    }
    // Hooking comes last because SDL's thread may call Fill from here on; the constructor has
    // already built the mixer that Fill needs.
    Mix_HookMusic(&AudioDevice::Fill, this);
    return true;
}

AudioDevice::~AudioDevice() {
    // A device that failed to open has nothing to release, and the flag may be held by another
    // device.
    if (!_open) return;
    // Unhooking waits for a callback in progress, so Fill can no longer reach the mixer or the
    // mutex when the members are destroyed after this body.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_outputTaken = false;
}

void AudioDevice::Fill(void* device, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<AudioDevice*>(device);
    // A stereo frame is two floats, 8 bytes, so a request for 8192 bytes is 1024 frames.
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * AudioMixer::kChannels);
    {
        std::lock_guard lock(self._mutex);
        self._mixer->Render(reinterpret_cast<float*>(stream), frames);
    }
    self._framesPlayed.fetch_add(frames, std::memory_order_relaxed);
}

void AudioDevice::PlayOneShot(AudioClipPtr clip, float volume) {
    if (!_open) return;
    std::lock_guard lock(_mutex);
    _mixer->PlayOneShot(std::move(clip), volume);
}

// Unlike effects, music calls reach the mixer even without a device, so the track, its volume and
// its playing state read back the same when silent.
void AudioDevice::LoadMusic(AudioClipPtr clip, float volume) {
    std::lock_guard lock(_mutex);
    _mixer->LoadMusic(std::move(clip), volume);
}

void AudioDevice::PlayMusic(AudioClipPtr clip, float volume) {
    std::lock_guard lock(_mutex);
    _mixer->PlayMusic(std::move(clip), volume);
}

void AudioDevice::PauseMusic() {
    std::lock_guard lock(_mutex);
    _mixer->PauseMusic();
}

void AudioDevice::ResumeMusic() {
    std::lock_guard lock(_mutex);
    _mixer->ResumeMusic();
}

void AudioDevice::StopMusic() {
    std::lock_guard lock(_mutex);
    _mixer->StopMusic();
}

// The copy is made before the lock is released; the mixer's own reference could change under the
// caller once another thread loads a track.
AudioClipPtr AudioDevice::MusicClip() const {
    std::lock_guard lock(_mutex);
    return _mixer->MusicClip();
}

bool AudioDevice::IsMusicPlaying() const {
    std::lock_guard lock(_mutex);
    return _mixer->IsMusicPlaying();
}

float AudioDevice::MusicVolume() const {
    std::lock_guard lock(_mutex);
    return _mixer->MusicVolume();
}

void AudioDevice::SetMusicVolume(float volume) {
    std::lock_guard lock(_mutex);
    _mixer->SetMusicVolume(volume);
}

float AudioDevice::SoundMasterVolume() const {
    std::lock_guard lock(_mutex);
    return _mixer->SoundMasterVolume();
}

void AudioDevice::SetSoundMasterVolume(float volume) {
    std::lock_guard lock(_mutex);
    _mixer->SetSoundMasterVolume(volume);
}

float AudioDevice::MusicMasterVolume() const {
    std::lock_guard lock(_mutex);
    return _mixer->MusicMasterVolume();
}

void AudioDevice::SetMusicMasterVolume(float volume) {
    std::lock_guard lock(_mutex);
    _mixer->SetMusicMasterVolume(volume);
}

bool AudioDevice::SoundMuted() const {
    std::lock_guard lock(_mutex);
    return _mixer->SoundMuted();
}

void AudioDevice::SetSoundMuted(bool muted) {
    std::lock_guard lock(_mutex);
    _mixer->SetSoundMuted(muted);
}

bool AudioDevice::MusicMuted() const {
    std::lock_guard lock(_mutex);
    return _mixer->MusicMuted();
}

void AudioDevice::SetMusicMuted(bool muted) {
    std::lock_guard lock(_mutex);
    _mixer->SetMusicMuted(muted);
}

bool AudioDevice::Paused() const {
    std::lock_guard lock(_mutex);
    return _mixer->Paused();
}

// Fill keeps running while paused and hands out zeros, so FramesPlayed goes on counting.
void AudioDevice::SetPaused(bool paused) {
    std::lock_guard lock(_mutex);
    _mixer->SetPaused(paused);
}

std::size_t AudioDevice::VoiceCount() const {
    std::lock_guard lock(_mutex);
    return _mixer->VoiceCount();
}

}  // namespace lf
