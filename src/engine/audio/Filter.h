#pragma once
// A resonant state-variable filter for the synthesis tools: one instance filters one stream, and its cutoff may
// change from sample to sample, which is what a filter sweep does.
namespace lf {

enum class FilterKind { None, Lowpass, Highpass, Bandpass };

class Filter {
public:
    static constexpr float kDefaultResonance = 0.707f;  // Q of a flat, unpeaked response

    explicit Filter(FilterKind kind = FilterKind::Lowpass) : _kind(kind) {}

    // Cutoff in Hz, kept below the Nyquist frequency; higher resonance (Q) rings at the cutoff.
    void SetCutoff(float hz, float sampleRate, float resonance = kDefaultResonance);
    float Process(float input);
    void Reset() { _low = _band = 0.0f; }

private:
    FilterKind _kind;
    float _a1 = 1.0f, _a2 = 0.0f, _a3 = 0.0f, _damping = 1.414f;
    float _low = 0.0f, _band = 0.0f;  // the two integrators' states
};

}  // namespace lf
