#pragma once
// A sound held in memory as float samples from -1 to 1, interleaved when it has two channels. Clips are shared
// (std::shared_ptr<const AudioClip>) so that one still playing outlives the table that named it.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace lf {

// The rate at which the project makes its sounds and mixes them.
constexpr int kAudioSampleRate = 48000;

class AudioClip {
public:
    // Throws std::invalid_argument for a channel count other than 1 or 2, a rate that is not positive, or a
    // sample count that is not a whole number of frames.
    AudioClip(std::string name, std::vector<float> samples, int channels = 1, int sampleRate = kAudioSampleRate);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::size_t FrameCount() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    double LengthSeconds() const { return static_cast<double>(FrameCount()) / _sampleRate; }
    std::span<const float> Samples() const { return _samples; }
    // The largest magnitude of any sample.
    float Peak() const;

private:
    std::string _name;
    std::vector<float> _samples;
    int _channels;
    int _sampleRate;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace lf
