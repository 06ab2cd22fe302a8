#pragma once
// The player object of the sound manager: it holds the world's audio output, whose effect bus is the
// effect player and whose looping track is the music player. Without a sound device the output stays
// silent and every call still succeeds.
#include <memory>

#include "engine/scene/Component.h"

namespace lf {

class AudioDevice;

class SoundHandler : public Component {
public:
    SoundHandler();
    ~SoundHandler() override;

    AudioDevice& Output() { return *_output; }

private:
    std::unique_ptr<AudioDevice> _output;
};

}  // namespace lf
