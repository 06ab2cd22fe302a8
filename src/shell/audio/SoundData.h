#pragma once
// The sound configuration asset "Sound Data": every clip that the sound manager and the screens play by
// name. Lane content and the squad carry their own clips in their templates.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace lf {

// One entry of the enemies' ambient sounds; `time` is kept for the designers, the crowd does not read it.
struct SoundTime {
    AudioClipPtr sound;
    float time = 0;  // seconds
};

struct SoundData {
    AudioClipPtr purchaseSFX;    // currency spent
    AudioClipPtr actionFailSFX;  // an action refused
    // 0 the default button click, 1 a button that opens something, 2 one that closes something.
    std::vector<AudioClipPtr> clickSFXs;
    std::vector<AudioClipPtr> gameThemes;  // looping music
    AudioClipPtr gateHitSound;
    AudioClipPtr playerWin;
    AudioClipPtr bossDie;
    std::vector<SoundTime> enemySounds;
    AudioClipPtr changeWeaponSound;
    AudioClipPtr soldierTalkSound;

    // The sound manager's configuration; null until its Init has loaded it.
    static SoundData* Default();
};

}  // namespace lf
