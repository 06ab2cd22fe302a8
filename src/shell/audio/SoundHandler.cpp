/*
 * Creates and destroys the output where AudioDevice is a complete type.
 */
#include "shell/audio/SoundHandler.h"

#include "engine/audio/AudioDevice.h"

namespace lf {

SoundHandler::SoundHandler() : _output(std::make_unique<AudioDevice>()) {}

SoundHandler::~SoundHandler() = default;

}  // namespace lf
