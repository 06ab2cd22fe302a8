/*
 * Assembles a mono sound in one growing buffer. Each call changes the buffer at once, so order
 * matters: Filter, Gain, Normalize and Length affect only what was added before them. Build copies
 * the buffer, and the builder can be used further.
 */
#include "engine/audio/SoundBuilder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lf {
namespace {

constexpr float kCutFadeSeconds = 0.005f;

}  // namespace

SoundBuilder::SoundBuilder(std::string name, int sampleRate) : _name(std::move(name)), _sampleRate(sampleRate) {}

SoundBuilder& SoundBuilder::Add(const Tone& tone, float at) {
    MixAt(RenderTone(tone, _sampleRate), at, 1.0f);
    return *this;
}

SoundBuilder& SoundBuilder::Add(const AudioClip& clip, float at, float gain) {
    if (clip.Channels() != 1 || clip.SampleRate() != _sampleRate) {
        throw std::invalid_argument("SoundBuilder mixes mono clips of its own rate");
    }
    MixAt(std::vector<float>(clip.Samples().begin(), clip.Samples().end()), at, gain);
    return *this;
}

// A negative time starts at frame 0 with the sound whole, not trimmed. Any gap before a later
// start is filled with silence.
void SoundBuilder::MixAt(const std::vector<float>& samples, float at, float gain) {
    const auto start = static_cast<std::size_t>(std::max(0.0f, std::round(at * static_cast<float>(_sampleRate))));
    if (_samples.size() < start + samples.size()) _samples.resize(start + samples.size(), 0.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) _samples[start + i] += samples[i] * gain;
}

SoundBuilder& SoundBuilder::Filter(FilterKind kind, float hz, float resonance) {
    // Needs the namespace, since plain Filter names this method here. Each call starts with a
    // fresh filter state.
    lf::Filter filter(kind);
    filter.SetCutoff(hz, static_cast<float>(_sampleRate), resonance);
    for (float& sample : _samples) sample = filter.Process(sample);
    return *this;
}

SoundBuilder& SoundBuilder::Gain(float gain) {
    for (float& sample : _samples) sample *= gain;
    return *this;
}

SoundBuilder& SoundBuilder::Normalize(float peak) {
    float loudest = 0.0f;
    for (float sample : _samples) loudest = std::max(loudest, std::fabs(sample));
    // Silence is left as it is, which avoids dividing by zero.
    return loudest > 0.0f ? Gain(peak / loudest) : *this;
}

SoundBuilder& SoundBuilder::Length(float seconds) {
    const auto frames = static_cast<std::size_t>(std::max(0.0f, std::round(seconds * static_cast<float>(_sampleRate))));
    if (frames < _samples.size()) {
        // Only a cut gets the fade, 240 frames at 48 kHz, whose last sample is scaled to 0 to
        // avoid a click. Cutting to zero length makes the fade 0, so the division below never
        // runs.
        const std::size_t fade = std::min(frames, static_cast<std::size_t>(kCutFadeSeconds * _sampleRate));
        for (std::size_t i = 0; i < fade; ++i) {
            _samples[frames - fade + i] *= 1.0f - static_cast<float>(i + 1) / static_cast<float>(fade);
        }
    }
    _samples.resize(frames, 0.0f);
    return *this;
}

AudioClipPtr SoundBuilder::Build() const { return std::make_shared<const AudioClip>(_name, _samples, 1, _sampleRate); }

}  // namespace lf
