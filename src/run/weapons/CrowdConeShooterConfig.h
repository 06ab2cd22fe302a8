#pragma once
// The squad's volley tuning: the rhythm, how many soldiers fire in each volley and where their shots meet.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace lf {

struct CrowdConeShooterConfig {
    bool autoFire = true;
    bool useWeaponFireRate = true;
    float customFireInterval = 0.25f;  // seconds, at least 0.03
    bool randomizeStartPhase = true;
    bool randomizeOnPlay = true;
    float intervalJitterPct = 0.1f;       // random deviation of each interval, as a fraction of it
    float perAgentStaggerWindow = 0.08f;  // seconds over which one volley's shots are spread
    bool useAllFollowers = false;
    int maxAgentsPerVolley = 8;
    bool evenSelection = true;
    float focusDistance = 12;  // metres ahead of the aim root
    float focusYOffset = 1;    // metres
    bool playHapticOnVolley = false;
    float hapticExtraDelay = 0;  // seconds
    AudioClipPtr shootSound;
    std::vector<AudioClipPtr> weaponShootSounds;  // by weapon index; where there is none, `shootSound` plays
};

}  // namespace lf
