#pragma once
// The weathers of the backgrounds: particle effects that fall, drift or rise over the track ahead of the squad.
#include "engine/scene/ParticleSystem.h"

namespace lf {

class Transform;

enum class WeatherKind {
    Rain,
    Mist,
    Leaves,
    Drips,
    Fumes,
    Dust,
    Sparkle,
    Snow,
    Blizzard,
    Petals,
    Pollen,
    Embers,
    Bubbles,
    Spray,
    Motes,
};

// An effect of that kind under `parent`, switched off until a level draws it.
ParticleSystem& BuildWeather(Transform& parent, WeatherKind kind);

}  // namespace lf
