#pragma once
// The sound of one volley for each weapon: the pistol's soft thump, and for the others a sound of their own
// (a boom, a double blip, a zap, a whoosh, a warble, a chime and a rattle), as quiet as the thump so that none of
// them tires the ear at the weapon's rhythm.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace lf {

// By weapon index; made once per process.
const std::vector<AudioClipPtr>& WeaponShots();

}  // namespace lf
