#include "engine/audio/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lf {

void Filter::SetCutoff(float hz, float sampleRate, float resonance) {
    const float nyquistMargin = 0.49f * sampleRate;  // tan() runs off at the Nyquist frequency itself
    const float g = std::tan(std::numbers::pi_v<float> * std::clamp(hz, 1.0f, nyquistMargin) / sampleRate);
    _damping = 1.0f / std::max(resonance, 0.05f);
    _a1 = 1.0f / (1.0f + g * (g + _damping));
    _a2 = g * _a1;
    _a3 = g * _a2;
}

// A trapezoidal integration of the classic two-integrator loop: stable for every cutoff and free of the
// tuning error of the simpler forward form.
float Filter::Process(float input) {
    const float v3 = input - _low;
    const float band = _a1 * _band + _a2 * v3;
    const float low = _low + _a2 * _band + _a3 * v3;
    _band = 2.0f * band - _band;
    _low = 2.0f * low - _low;
    switch (_kind) {
        case FilterKind::None:
            return input;
        case FilterKind::Lowpass:
            return low;
        case FilterKind::Highpass:
            return input - _damping * band - low;
        case FilterKind::Bandpass:
            return _damping * band;  // scaled to pass its centre at full level
    }
    return input;
}

}  // namespace lf
