#pragma once
// Puts a sound effect together in code: tones and clips are mixed in at chosen times, the whole may be
// filtered and levelled, and Build() makes the clip. A coin, say:
//
//     auto coin = SoundBuilder("Coin")
//                     .Add({.wave = Wave::Square, .hz = NoteHz("B5"), .seconds = 0.06f})
//                     .Add({.wave = Wave::Square, .hz = NoteHz("E6"), .seconds = 0.2f}, 0.06f)
//                     .Normalize(0.5f)
//                     .Build();
#include "engine/audio/AudioClip.h"
#include "engine/audio/Tone.h"

#include <string>
#include <vector>

namespace lf {

class SoundBuilder {
public:
    explicit SoundBuilder(std::string name, int sampleRate = kAudioSampleRate);

    // Mixes the tone in, starting `at` seconds; the sound grows to hold it.
    SoundBuilder& Add(const Tone& tone, float at = 0.0f);
    // Mixes a mono clip of the same rate in, scaled by `gain`.
    SoundBuilder& Add(const AudioClip& clip, float at = 0.0f, float gain = 1.0f);
    SoundBuilder& Filter(FilterKind kind, float hz, float resonance = Filter::kDefaultResonance);
    SoundBuilder& Lowpass(float hz) { return Filter(FilterKind::Lowpass, hz); }
    SoundBuilder& Highpass(float hz) { return Filter(FilterKind::Highpass, hz); }
    SoundBuilder& Gain(float gain);
    // Scales the sound so that its loudest sample reaches `peak`; silence stays silent.
    SoundBuilder& Normalize(float peak);
    // Pads with silence or cuts (with a short fade, so the cut does not click) to exactly `seconds`.
    SoundBuilder& Length(float seconds);

    float Seconds() const { return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate); }
    AudioClipPtr Build() const;

private:
    void MixAt(const std::vector<float>& samples, float at, float gain);

    std::string _name;
    int _sampleRate;
    std::vector<float> _samples;
};

}  // namespace lf
