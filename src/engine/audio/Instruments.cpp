/*
 * Builds preset tones by value, so a caller can alter its copy freely. The bass, lead and pad set
 * no pitch or duration, which Sequencer fills in for each note, while the drums give their own
 * duration for strikes. Designated initializers must follow the order of Tone's fields.
 */
#include "engine/audio/Instruments.h"

namespace lf {

// The filter frequencies are absolute and NoteTone leaves them alone, so they stay the same for
// low and high notes.
Tone BassVoice() {
    return {.wave = Wave::Saw,
            .volume = 0.7f,
            .envelope = {.attack = 0.004f, .decay = 0.12f, .sustain = 0.6f, .release = 0.06f},
            .filter = {.kind = FilterKind::Lowpass, .hz = 900.0f, .toHz = 400.0f, .resonance = 1.2f}};
}

Tone LeadVoice() {
    return {.wave = Wave::Square,
            .volume = 0.45f,
            .duty = 0.25f,
            .vibratoHz = 5.5f,
            .vibratoCents = 12.0f,
            .envelope = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.7f, .release = 0.08f},
            .filter = {.kind = FilterKind::Lowpass, .hz = 4000.0f}};
}

Tone PadVoice() {
    return {.wave = Wave::Triangle,
            .volume = 0.4f,
            .envelope = {.attack = 0.15f, .decay = 0.2f, .sustain = 0.8f, .release = 0.3f}};
}

// Played as a note, the drop keeps its ratio: starting at 75 Hz, it would end at 20 Hz.
Tone KickDrum() {
    return {.wave = Wave::Sine,
            .hz = 150.0f,
            .toHz = 40.0f,
            .seconds = 0.12f,
            .volume = 1.0f,
            .envelope = Envelope::Pluck(0.16f, 0.04f)};
}

Tone SnareDrum() {
    return {.wave = Wave::Noise,
            .seconds = 0.1f,
            .volume = 0.6f,
            .envelope = Envelope::Pluck(0.12f, 0.04f),
            .filter = {.kind = FilterKind::Bandpass, .hz = 1800.0f, .resonance = 0.8f},
            .seed = 7};
}

Tone HiHat() {
    return {.wave = Wave::Noise,
            .seconds = 0.03f,
            .volume = 0.35f,
            .envelope = Envelope::Pluck(0.03f, 0.02f),
            .filter = {.kind = FilterKind::Highpass, .hz = 7000.0f},
            .seed = 11};
}

}  // namespace lf
