#pragma once
// The game's sounds, synthesised once per process and then shared: the effects of the squad, the lanes and the
// screens, the looping themes and the enemies' ambience. The sound configuration asset and the templates of
// lane content take their clips from here.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "shell/audio/SoundData.h"

namespace lf {

class GameSounds {
public:
    // Starts making the sounds in the background; every getter waits until they are made.
    static void Prepare();

    // The squad.
    static AudioClipPtr Shot();  // one volley; soft enough to hear five a second for minutes
    static AudioClipPtr SoldierGain();
    static AudioClipPtr SoldierLoss();
    static AudioClipPtr ChangeWeapon();
    static AudioClipPtr SoldierTalk();

    // The lanes.
    static AudioClipPtr GateHit();
    static AudioClipPtr Burst();  // a tire tower or a barrel
    static AudioClipPtr PodCrack();
    static AudioClipPtr PodBurst();
    static AudioClipPtr EnemyDie();
    static AudioClipPtr BossDie();
    static AudioClipPtr BossWindUp();  // a boss rearing back for an attack
    static AudioClipPtr BossStrike();  // the attack landing
    static AudioClipPtr Coin();

    // The screens.
    static AudioClipPtr Purchase();
    static AudioClipPtr ActionFail();
    static AudioClipPtr PlayerWin();
    static AudioClipPtr LevelFail();
    static AudioClipPtr Confetti();
    static AudioClipPtr Click();
    static AudioClipPtr ClickOpen();
    static AudioClipPtr ClickClose();
    static AudioClipPtr Alarm();      // one wail of the backup call
    static AudioClipPtr CrateDrop();  // a crate landing
    static AudioClipPtr CrateOpen();  // a crate bursting open

    // Music and ambience.
    static const std::vector<AudioClipPtr>& Themes();
    static const std::vector<SoundTime>& EnemyAmbience();

    // Every clip above, themes and ambience included, for checks that go over all of them.
    static std::vector<AudioClipPtr> All();
};

}  // namespace lf
