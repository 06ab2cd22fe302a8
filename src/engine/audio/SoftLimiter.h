#pragma once
// Keeps the summed mix below full scale however many sounds play at once. Quiet passages pass unchanged; above
// the knee, the gain follows the loudest channel at once and recovers slowly, so loud moments are squeezed
// smoothly toward the ceiling instead of being clipped flat.
#include <cstddef>

namespace lf {

class SoftLimiter {
public:
    static constexpr float kKnee = 0.6f;      // level below which nothing changes
    static constexpr float kCeiling = 0.95f;  // level that the output never exceeds
    static constexpr float kReleaseSeconds = 0.15f;

    explicit SoftLimiter(int sampleRate);

    // Limits `frames` frames of `channels` interleaved samples in place.
    void Process(float* samples, std::size_t frames, int channels);

    // The loudest sample that came in since the last ResetInputPeak: above 1 the mix would have clipped
    // without the limiter, above the knee it is being squeezed.
    float InputPeak() const { return _inputPeak; }
    void ResetInputPeak() { _inputPeak = 0.0f; }

private:
    float _releasePerFrame;
    float _envelope = 0.0f;
    float _inputPeak = 0.0f;
};

}  // namespace lf
