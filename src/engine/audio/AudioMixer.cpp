/*
 * Resamples and sums voices into a float stereo buffer. Effects and outgoing tracks live in
 * _voices, in the order they were added, while the current track stays apart in _music until
 * FadeOutMusic moves it over. Render mixes both, ramps each bus from its last gain to its new one,
 * and runs the limiter over the sum.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

// NaN and infinities become silence; std::clamp alone would let NaN through into the mix.
float Volume01(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

}  // namespace

// At least one effect is allowed even when 0 is asked for. PlayOneShot relies on this: when the
// limit is reached, there is an effect to remove.
AudioMixer::AudioMixer(int sampleRate, std::size_t maxVoices)
    : _sampleRate(sampleRate), _maxVoices(std::max<std::size_t>(1, maxVoices)), _limiter(sampleRate) {
    // Room for the effects and a few fading tracks, so that rendering never allocates.
    _voices.reserve(_maxVoices + 8);
}

// The clip must not be null. The step resamples during mixing: a 24 kHz clip in a 48 kHz mix
// advances 0.5 clip frames per output frame.
AudioMixer::Voice AudioMixer::MakeVoice(AudioClipPtr clip, float volume, bool loop, Bus bus) const {
    Voice voice;
    voice.step = static_cast<double>(clip->SampleRate()) / _sampleRate;
    voice.clip = std::move(clip);
    voice.volume = Volume01(volume);
    voice.loop = loop;
    voice.bus = bus;
    return voice;
}

void AudioMixer::PlayOneShot(AudioClipPtr clip, float volume) {
    if (!clip || clip->FrameCount() == 0) return;
    std::size_t effects = 0, same = 0;
    Voice* oldestSame = nullptr;
    for (Voice& voice : _voices) {
        if (voice.bus != Bus::Sound) continue;
        ++effects;
        // A voice already fading out still counts toward the total limit, but not toward the limit
        // for its clip.
        if (voice.clip != clip || voice.fadeStep < 0.0f) continue;
        if (!oldestSame) oldestSame = &voice;
        ++same;
    }
    // Must run before the erase below, which would invalidate the pointer. At 48 kHz the fade
    // takes 384 frames.
    if (same >= kMaxVoicesPerClip) oldestSame->fadeStep = -1.0f / (kStealFadeSeconds * static_cast<float>(_sampleRate));
    if (effects >= _maxVoices) {
        _voices.erase(std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.bus == Bus::Sound; }));
    }
    _voices.push_back(MakeVoice(std::move(clip), volume, false, Bus::Sound));
}

// A playing track fades down from its present level: one only half faded in is gone in half the
// time. A paused track is dropped without a fade, as it is not sounding.
void AudioMixer::FadeOutMusic() {
    if (_musicPlaying && _music.clip) {
        _music.loop = false;
        _music.fadeStep = -1.0f / (kMusicFadeOutSeconds * static_cast<float>(_sampleRate));
        // Dropping the oldest entry keeps the push within the reserved storage.
        if (_voices.size() == _voices.capacity()) _voices.erase(_voices.begin());
        _voices.push_back(std::move(_music));
    }
    _music = Voice{};
    _musicPlaying = false;
}

void AudioMixer::LoadMusic(AudioClipPtr clip, float volume) {
    FadeOutMusic();
    // Kept apart from the voice, which is made at full volume, so that later volume changes reach
    // a track already playing.
    _musicVolume = Volume01(volume);
    if (!clip || clip->FrameCount() == 0) return;
    _music = MakeVoice(std::move(clip), 1.0f, true, Bus::Music);
}

void AudioMixer::PlayMusic(AudioClipPtr clip, float volume) {
    LoadMusic(std::move(clip), volume);
    ResumeMusic();
}

void AudioMixer::ResumeMusic() {
    // Returning early for a playing track keeps a second call from restarting its fade-in.
    if (!_music.clip || _musicPlaying) return;
    _musicPlaying = true;
    _music.fade = 0.0f;
    _music.fadeStep = 1.0f / (kMusicFadeInSeconds * static_cast<float>(_sampleRate));
}

void AudioMixer::StopMusic() { FadeOutMusic(); }

void AudioMixer::SetMusicVolume(float volume) { _musicVolume = Volume01(volume); }
void AudioMixer::SetSoundMasterVolume(float volume) { _soundMaster = Volume01(volume); }
void AudioMixer::SetMusicMasterVolume(float volume) { _musicMaster = Volume01(volume); }

bool AudioMixer::Mix(Voice& voice, float* out, std::size_t frames, float from, float to) const {
    const std::span<const float> samples = voice.clip->Samples();
    const std::size_t count = voice.clip->FrameCount();
    const bool stereo = voice.clip->Channels() == 2;
    for (std::size_t i = 0; i < frames; ++i) {
        if (voice.position >= static_cast<double>(count)) {
            if (!voice.loop) return false;
            // Keeps the fraction, so the loop stays in time: with 100 frames, position 100.5
            // becomes 0.5.
            voice.position = std::fmod(voice.position, static_cast<double>(count));
        }
        const auto index = static_cast<std::size_t>(voice.position);
        const auto t = static_cast<float>(voice.position - static_cast<double>(index));
        std::size_t next = index + 1;
        // Interpolation at the last frame blends into the first for a loop and holds the last
        // value otherwise.
        if (next >= count) next = voice.loop ? 0 : index;
        const float busGain = from + (to - from) * static_cast<float>(i) / static_cast<float>(frames);
        const float gain = voice.volume * voice.fade * busGain;
        const auto at = [&](std::size_t frame, int channel) { return samples[frame * (stereo ? 2 : 1) + channel]; };
        const int right = stereo ? 1 : 0;
        out[2 * i] += gain * (at(index, 0) + t * (at(next, 0) - at(index, 0)));
        out[2 * i + 1] += gain * (at(index, right) + t * (at(next, right) - at(index, right)));
        voice.position += voice.step;
        voice.fade = std::min(1.0f, voice.fade + voice.fadeStep);
        // Tested after the step, so a track fading in from 0 is not taken for one that has ended.
        if (voice.fade <= 0.0f) return false;
    }
    return true;
}

void AudioMixer::Render(float* out, std::size_t frames) {
    std::fill(out, out + frames * kChannels, 0.0f);
    if (_paused || frames == 0) return;
    const float soundTarget = _soundMuted ? 0.0f : _soundMaster;
    const float musicTarget = _musicMuted ? 0.0f : _musicMaster * _musicVolume;
    std::erase_if(_voices, [&](Voice& voice) {
        const bool music = voice.bus == Bus::Music;
        return !Mix(voice, out, frames, music ? _musicGain : _soundGain, music ? musicTarget : soundTarget);
    });
    if (IsMusicPlaying()) Mix(_music, out, frames, _musicGain, musicTarget);
    // Stored only now because the voices of one render must all ramp from the same old gain.
    _soundGain = soundTarget;
    _musicGain = musicTarget;
    _limiter.Process(out, frames, kChannels);
}

}  // namespace lf
