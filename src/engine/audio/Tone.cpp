/*
 * Renders a tone sample by sample. RenderTone takes the pitch from Glide and the vibrato, draws
 * one value from an Oscillator, filters it when a filter is set, and scales it by volume and
 * envelope. The oscillator keeps its phase and noise state between samples, so they must be made
 * in order. NoteHz turns a name into a MIDI number and leaves the frequency to MidiNoteHz.
 */
#include "engine/audio/Tone.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace lf {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int kMidiA4 = 69;
constexpr float kHzA4 = 440.0f;

// Softens the jump of a square or saw wave where it falls within one sample, which keeps high notes from
// sounding as hash (band-limited step correction).
float StepCorrection(float phase, float increment) {
    // Just after the jump the correction climbs from -1 to 0 within one increment: phase 0.02 and
    // increment 0.1 give t = 0.2 and -0.64.
    if (phase < increment) {
        const float t = phase / increment;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - increment) {
        const float t = (phase - 1.0f) / increment;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Wrap01(float phase) { return phase - std::floor(phase); }

class Oscillator {
public:
    Oscillator(Wave wave, float duty, std::uint32_t seed) : _wave(wave), _duty(std::clamp(duty, 0.01f, 0.99f)) {
        // A zero state would stay zero through all the shifts and xors, so seed 0 becomes 1.
        _noise = seed ? seed : 1;
    }

    // The next sample; `increment` is the frequency divided by the sample rate.
    float Next(float increment) {
        const float phase = _phase;
        _phase = Wrap01(_phase + increment);
        // Only the correction uses the capped value; above 0.5 its zones at the two ends of the
        // period would overlap.
        increment = std::min(increment, 0.5f);
        switch (_wave) {
            case Wave::Sine:
                return std::sin(kTwoPi * phase);
            case Wave::Saw:
                return 2.0f * phase - 1.0f - StepCorrection(phase, increment);
            case Wave::Square: {
                const float high = phase < _duty ? 1.0f : -1.0f;
                // The square rises at phase 0 and falls at the duty point, so the second
                // correction is shifted there and subtracted.
                return high + StepCorrection(phase, increment) - StepCorrection(Wrap01(phase - _duty), increment);
            }
            case Wave::Triangle:
                return 1.0f - 4.0f * std::fabs(phase - 0.5f);
            case Wave::Noise:
                return NextNoise();
        }
        return 0.0f;
    }

private:
    float NextNoise() {
        _noise ^= _noise << 13;
        _noise ^= _noise >> 17;
        _noise ^= _noise << 5;
        return static_cast<float>(_noise) / 2147483648.0f - 1.0f;
    }

    Wave _wave;
    float _duty;
    float _phase = 0.0f;
    std::uint32_t _noise;
};

// An exponential glide from `from` to `to` as `progress` goes from 0 to 1, as the ear hears pitch.
float Glide(float from, float to, float progress) {
    // The ratio needs two positive ends; this is also how a target of 0 holds the start value.
    if (to <= 0.0f || from <= 0.0f) return from;
    return from * std::pow(to / from, progress);
}

}  // namespace

float Envelope::Level(float time, float held) const {
    const auto holding = [this](float t) {
        if (t < attack) return t / attack;
        if (t < attack + decay) return 1.0f - (1.0f - sustain) * (t - attack) / decay;
        return sustain;
    };
    if (time < 0.0f) return 0.0f;
    if (time < held) return holding(time);
    if (time >= held + release) return 0.0f;
    // The release fades from the level reached at `held`, so a note let go during its attack does
    // not jump. With the default envelope and 0.1 s held, 0.125 s gives 0.8 * 0.5 = 0.4.
    return holding(held) * (1.0f - (time - held) / release);
}

std::vector<float> RenderTone(const Tone& tone, int sampleRate) {
    const float total = tone.TotalSeconds();
    const auto frames = static_cast<std::size_t>(std::max(0.0f, std::round(total * sampleRate)));
    std::vector<float> samples(frames);
    Oscillator oscillator(tone.wave, tone.duty, tone.seed);
    Filter filter(tone.filter.kind);
    const float rate = static_cast<float>(sampleRate);
    for (std::size_t i = 0; i < frames; ++i) {
        const float time = static_cast<float>(i) / rate;
        const float progress = total > 0.0f ? time / total : 0.0f;
        float hz = Glide(tone.hz, tone.toHz, progress);
        if (tone.vibratoHz > 0.0f) {
            // 1200 cents are an octave, so a depth of 100 swings the pitch a semitone either way.
            hz *= std::exp2(tone.vibratoCents / 1200.0f * std::sin(kTwoPi * tone.vibratoHz * time));
        }
        float sample = oscillator.Next(hz / rate);
        if (tone.filter.kind != FilterKind::None) {
            filter.SetCutoff(Glide(tone.filter.hz, tone.filter.toHz, progress), rate, tone.filter.resonance);
            sample = filter.Process(sample);
        }
        samples[i] = sample * tone.volume * tone.envelope.Level(time, tone.seconds);
    }
    return samples;
}

float MidiNoteHz(float note) { return kHzA4 * std::exp2((note - kMidiA4) / 12.0f); }

float NoteHz(std::string_view name) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    const auto fail = [name] { throw std::invalid_argument("not a note name: " + std::string(name)); };
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') fail();
    int semitone = kSemitones[name[0] - 'A'];
    std::size_t next = 1;
    if (name[next] == '#')
        semitone += 1, ++next;
    else if (name[next] == 'b')
        semitone -= 1, ++next;
    int octave = 0;
    // A minus sign is accepted, so "E-1" gives octave -1; text left over after the digits is
    // refused below.
    const auto [end, error] = std::from_chars(name.data() + next, name.data() + name.size(), octave);
    if (error != std::errc() || end != name.data() + name.size() || next == name.size()) fail();
    // A4 is (4 + 1) * 12 + 9 = 69, and Cb4 comes to 59, the same note as B3.
    return MidiNoteHz(static_cast<float>((octave + 1) * 12 + semitone));
}

}  // namespace lf
