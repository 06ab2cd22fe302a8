/*
 * Reaches the sound configuration through the current manager; without a manager it is null.
 */
#include "shell/audio/SoundData.h"

#include "shell/audio/SoundManager.h"

namespace lf {

SoundData* SoundData::Default() {
    SoundManager* manager = SoundManager::Current();
    return manager ? manager->Data() : nullptr;
}

}  // namespace lf
