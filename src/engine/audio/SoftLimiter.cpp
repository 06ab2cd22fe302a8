#include "engine/audio/SoftLimiter.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

// The output level for an input level: unchanged up to the knee, then bending toward the ceiling.
float Shape(float level) {
    if (level <= SoftLimiter::kKnee) return level;
    const float room = SoftLimiter::kCeiling - SoftLimiter::kKnee;
    return SoftLimiter::kKnee + room * std::tanh((level - SoftLimiter::kKnee) / room);
}

}  // namespace

SoftLimiter::SoftLimiter(int sampleRate)
    : _releasePerFrame(std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(sampleRate)))) {}

void SoftLimiter::Process(float* samples, std::size_t frames, int channels) {
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float* at = samples + frame * static_cast<std::size_t>(channels);
        float loudest = 0.0f;
        for (int c = 0; c < channels; ++c) {
            if (!std::isfinite(at[c])) at[c] = 0.0f;  // one bad voice must not silence the device for good
            loudest = std::max(loudest, std::fabs(at[c]));
        }
        _inputPeak = std::max(_inputPeak, loudest);
        // Rising at once means the envelope is never below the sample it scales, so the output stays under
        // the ceiling without looking ahead.
        _envelope = std::max(loudest, _envelope * _releasePerFrame);
        if (_envelope <= kKnee) continue;
        const float gain = Shape(_envelope) / _envelope;
        // The clamp only ever trims a rounding error of the division above.
        for (int c = 0; c < channels; ++c) at[c] = std::clamp(at[c] * gain, -kCeiling, kCeiling);
    }
}

}  // namespace lf
