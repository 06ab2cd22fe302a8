/*
 * Validates a clip's format at construction, so that the header's divisions by channel count and
 * rate never meet a zero.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lf {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("an audio clip has one or two channels");
    if (sampleRate <= 0) throw std::invalid_argument("an audio clip's sample rate must be positive");
    // Three samples in two channels leave 1 over and throw; an empty clip passes.
    if (_samples.size() % static_cast<std::size_t>(channels) != 0) {
        throw std::invalid_argument("an audio clip holds whole frames");
    }
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float sample : _samples) {
        // Without this, std::max would keep the old peak, as comparing with NaN is false.
        if (std::isnan(sample)) return sample;  // a broken clip must not pass for a quiet one
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

}  // namespace lf
