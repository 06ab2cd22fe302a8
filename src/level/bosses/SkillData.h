#pragma once
// One attack of a boss: the animation state it plays, how long it lasts, when its volumes start to kill and how
// many soldiers they may take, and the effect and sounds that go with it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace lf {

class BossSkillHitBox;
class SceneObject;

struct SkillData {
    std::string skillName = "Attack 1";  // a label for designers
    std::string attackStateName = "Attack_1";
    float skillDuration = 1.2f;  // seconds
    float hitboxDelay = 0.3f;    // seconds into the attack before its volumes can kill: the wind-up
    int32_t killCount = 1;       // soldiers each volume may take in one attack
    Ref<BossSkillHitBox> hitBox;
    std::vector<Ref<BossSkillHitBox>> hitBoxes;
    Ref<SceneObject> vfxObject;  // inside the boss
    float vfxDelay = 0;          // seconds into the attack
    float vfxLifeTime = 2;       // seconds; 0 keeps it on until it is stopped or replayed
    AudioClipPtr windUpSound;    // at the start of the attack
    AudioClipPtr strikeSound;    // when its volumes start to kill
};

}  // namespace lf
