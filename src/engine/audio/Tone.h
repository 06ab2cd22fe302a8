#pragma once
// One synthesised note: a waveform whose pitch may sweep, shaped by an envelope and an optional filter. Tones
// are the building blocks of the project's sound effects and of the instruments of its tunes.
#include "engine/audio/AudioClip.h"
#include "engine/audio/Filter.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace lf {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Attack, decay and release in seconds; sustain is the level held after the decay, from 0 to 1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.8f;
    float release = 0.05f;

    // The level `time` seconds after the start of a note released after `held` seconds.
    float Level(float time, float held) const;

    // Struck and dying away at once: plucks, hits, blips.
    static Envelope Pluck(float decay, float release = 0.02f) { return {0.002f, decay, 0.0f, release}; }
};

// A filter whose cutoff moves from `hz` to `toHz` over the tone (0 keeps it still).
struct FilterSweep {
    FilterKind kind = FilterKind::None;
    float hz = 2000.0f;
    float toHz = 0.0f;
    float resonance = Filter::kDefaultResonance;
};

// Every field has a default, so a tone names only what sets it apart: Tone{.wave = Wave::Square, .hz = 880}.
struct Tone {
    Wave wave = Wave::Sine;
    float hz = 440.0f;
    float toHz = 0.0f;     // pitch at the end of the tone, reached along an exponential sweep; 0 holds the pitch
    float seconds = 0.1f;  // held before the release starts
    float volume = 0.8f;
    float duty = 0.5f;       // share of the period that a square wave is high
    float vibratoHz = 0.0f;  // rate of a pitch wobble
    float vibratoCents = 0.0f;
    Envelope envelope{};
    FilterSweep filter{};
    std::uint32_t seed = 1;  // of the noise, so that a sound comes out the same every time

    // Held time plus release.
    float TotalSeconds() const { return seconds + envelope.release; }
};

// The tone's samples at `sampleRate`, mono, TotalSeconds() long.
std::vector<float> RenderTone(const Tone& tone, int sampleRate = kAudioSampleRate);

// The frequency of a note named like "A4" (440 Hz), "C#3", "Bb2" or "E-1". Throws std::invalid_argument for
// anything else.
float NoteHz(std::string_view name);
// The frequency of a MIDI note number (69 is A4).
float MidiNoteHz(float note);

}  // namespace lf
