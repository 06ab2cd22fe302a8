#pragma once
// The ten bosses' bodies and their attacks, as an editor would have set them up: each boss is a rig of parts
// (pelvis, legs, torso, head, arms, and a mount for the rider) that its animation turns, and a list of skills,
// each with the move the rig plays, its timing and the ground it covers in front of the boss.
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "foundation/pools/ObjectKey.h"

namespace lf {

// How a skill's animation moves the rig. Every move has a wind-up that lasts until its volumes can kill.
enum class BossMove { Slam, Sweep, Thrust, Stomp, Roar, Flop, Peck, Charge };

struct BossSkillRecipe {
    std::string name;
    BossMove move = BossMove::Slam;
    float duration = 1.2f;        // seconds
    float hitboxDelay = 0.5f;     // seconds of wind-up
    int killCount = 1;            // before the level data replaces it
    Vec3 zoneCenter{0, 1, 2.6f};  // in the boss's space, +z toward the squad
    Vec3 zoneSize{3, 2, 3.4f};
    Color effect = Color::Rgb(0xE8D9B5);  // the colour of the burst at the strike
};

struct BossParts {
    MeshRef pelvis, torso, head, armLeft, armRight, legLeft, legRight;
    MeshRef mount;      // the rider's bike; none for the others
    float hipY = 1.3f;  // height of the pelvis pivot
    float hipX = 0.36f;
    float neckY = 1.3f;  // height of the head pivot above the pelvis pivot
    float shoulderX = 0.85f;
    float shoulderY = 1.15f;
    float height = 3.6f;  // the top of the head
    float bodyRadius = 1.0f;
    bool seated = false;  // legs bent on a mount
};

struct BossRecipe {
    std::string templateKey;
    ObjectKey poolKey = ObjectKey::BruteBoss;
    BossParts (*buildParts)() = nullptr;
    std::vector<BossSkillRecipe> skills;
    float strideSeconds = 0.9f;
};

// One recipe per boss kind, in the order of the pool keys.
const std::vector<BossRecipe>& BossRecipes();

}  // namespace lf
