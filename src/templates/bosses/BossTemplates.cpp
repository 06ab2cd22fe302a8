// The boss templates: the rig of BossModels put together with its animation, skills, display and volumes.
#include "templates/bosses/BossTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/AnimationClip.h"
#include "engine/scene/Animator.h"
#include "engine/scene/AnimatorController.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/pools/PoolManager.h"
#include "level/bosses/BossController.h"
#include "level/bosses/BossSkillHitBox.h"
#include "level/bosses/HpFill.h"
#include "run/projectiles/ProjectileLayers.h"
#include "templates/bosses/BossModels.h"
#include "templates/sounds/GameSounds.h"

namespace lf {
namespace {

// Each boss kind gets a pool row of this size in BossPoolRows.
constexpr int kBossPoolSize = 1;
constexpr float kIdleCycle = 1.6f;    // seconds of one breath
constexpr float kDieLength = 0.9f;    // seconds of the fall
// Taken out of the wind-up, not added to it: the blow still lands at hitboxDelay and the raised
// pose is reached this much earlier.
constexpr float kStrike = 0.12f;      // seconds from the top of the wind-up to the blow
constexpr float kRecover = 0.35f;     // seconds back to the rest pose at the end of an attack
constexpr float kEffectLife = 1.2f;   // seconds a strike's burst stays on
constexpr float kHpBarWidth = 2.6f;   // metres
constexpr float kMarkHeight = 0.04f;  // metres above the ground

// Animation writes one angle of a joint at a time through its Euler angles, which stay true only while the pitch
// (about x) stays within a quarter turn: a turn further, as an arm raised overhead or a boss flat on its back,
// is split over two joints.
// The level data turns a boss half a turn on top of the half turn that its placement adds, so the body that
// faces the squad along its +z is itself turned half a turn under the boss.
const char* const kBody = "Body";
// These paths start at the object that carries the Animator and have to match, name for name, the
// objects made by BuildBoss and BuildRig. Renaming one side alone leaves its curves without a
// target.
const char* const kRig = "Body/Rig";
const char* const kLean = "Body/Rig/Lean";
const char* const kPelvis = "Body/Rig/Lean/Pelvis";
const char* const kTorso = "Body/Rig/Lean/Pelvis/Torso";
const char* const kHead = "Body/Rig/Lean/Pelvis/Torso/Head";
const char* const kArmLeft = "Body/Rig/Lean/Pelvis/Torso/ArmL";
const char* const kArmRight = "Body/Rig/Lean/Pelvis/Torso/ArmR";
const char* const kReachLeft = "Body/Rig/Lean/Pelvis/Torso/ArmL/Reach";
const char* const kReachRight = "Body/Rig/Lean/Pelvis/Torso/ArmR/Reach";
const char* const kLegLeft = "Body/Rig/Lean/Pelvis/LegL";
const char* const kLegRight = "Body/Rig/Lean/Pelvis/LegR";

// --- poses -------------------------------------------------------------------------------------------------------
//
// A pose gives every animated value of the rig; clips are poses at times, so that every clip writes the same
// values and cross-fades between any two of them stay clean.

enum Channel {
    RigPitch,  // degrees; positive tips the whole boss forward
    RigRoll,
    LeanPitch,  // the second half of a tip
    RigRise,    // metres up
    RigLunge,   // metres ahead
    // Metres added to hipY, so a negative value lowers the body and a positive one lifts it.
    PelvisDrop,
    TorsoPitch,
    // Positive draws the right shoulder back, negative brings it ahead, which is how the sweep and
    // the thrust load and release.
    TorsoTwist,
    HeadPitch,
    ArmLeftPitch,   // negative raises the arm ahead
    ArmLeftSpread,  // negative lifts the left arm out sideways
    ArmLeftReach,   // the second half of a raise
    ArmRightPitch,
    ArmRightSpread,  // positive lifts the right arm out sideways
    ArmRightReach,
    // Negative swings the leg ahead, as with the arms.
    LegLeftPitch,
    LegRightPitch,
    // Has to stay last, since it sizes Pose. A new channel goes above it and also needs a curve in
    // Clip(), or its values are never played.
    kChannelCount
};

using Pose = std::array<float, kChannelCount>;

// The time is in seconds from the start of the clip; the pose is a complete one, not a change from
// the key before.
struct Key {
    float time;
    Pose pose;
};

// Every other pose starts from this one. Values not set are zero, the arms hang 6 degrees out on
// each side, and a seated boss has its legs bent 80 degrees ahead.
Pose Rest(const BossParts& parts) {
    Pose pose{};
    pose[ArmLeftSpread] = -6;
    pose[ArmRightSpread] = 6;
    if (parts.seated) pose[LegLeftPitch] = pose[LegRightPitch] = -80;
    return pose;
}

// The rest pose with some values changed.
Pose With(Pose pose, std::initializer_list<std::pair<Channel, float>> changes) {
    // Sets values, it does not add to them, and works on its own copy. A change relative to rest,
    // such as the leg swing of a seated boss, has to be worked out by the caller from rest[...].
    for (auto [channel, value] : changes) pose[channel] = value;
    return pose;
}

// Splits a list of whole poses into one curve per channel. All of them are written in every clip,
// even those that stay at rest, because a channel left out would keep whatever the previous clip
// gave it.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop, const BossParts& parts,
                                    const std::vector<Key>& keys) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    // Collects one channel over all the keys. The offset is for channels whose target does not
    // rest at zero.
    const auto curve = [&](Channel channel, float offset) {
        Curve made;
        for (const Key& key : keys) made.AddKey({key.time, key.pose[channel] + offset});
        return made;
    };
    // The number is the axis: 0 for x, 1 for y, 2 for z.
    clip->LocalEulerAngles(kRig, 0, curve(RigPitch, 0));
    clip->LocalEulerAngles(kRig, 2, curve(RigRoll, 0));
    clip->LocalEulerAngles(kLean, 0, curve(LeanPitch, 0));
    clip->LocalPosition(kRig, 1, curve(RigRise, 0));
    clip->LocalPosition(kRig, 2, curve(RigLunge, 0));
    // The curve sets the position itself, so the hip height is added back: for the brute, a value
    // of -0.2 puts the pelvis at 1.25 - 0.2 = 1.05. Without the offset the body would drop to the
    // ground.
    clip->LocalPosition(kPelvis, 1, curve(PelvisDrop, parts.hipY));
    clip->LocalEulerAngles(kTorso, 0, curve(TorsoPitch, 0));
    clip->LocalEulerAngles(kTorso, 1, curve(TorsoTwist, 0));
    clip->LocalEulerAngles(kHead, 0, curve(HeadPitch, 0));
    clip->LocalEulerAngles(kArmLeft, 0, curve(ArmLeftPitch, 0));
    clip->LocalEulerAngles(kArmLeft, 2, curve(ArmLeftSpread, 0));
    clip->LocalEulerAngles(kReachLeft, 0, curve(ArmLeftReach, 0));
    clip->LocalEulerAngles(kArmRight, 0, curve(ArmRightPitch, 0));
    clip->LocalEulerAngles(kArmRight, 2, curve(ArmRightSpread, 0));
    clip->LocalEulerAngles(kReachRight, 0, curve(ArmRightReach, 0));
    clip->LocalEulerAngles(kLegLeft, 0, curve(LegLeftPitch, 0));
    clip->LocalEulerAngles(kLegRight, 0, curve(LegRightPitch, 0));
    return clip;
}

// Numbered from 1, so skill 0 has "Mark1". BuildSkill names the object with this same function.
// The path goes through the body and not the rig, so a mark stays on the ground while the boss
// lunges or jumps.
std::string MarkName(size_t skill) { return "Mark" + std::to_string(skill + 1); }
std::string MarkPath(size_t skill) { return std::string(kBody) + "/" + MarkName(skill); }

// Every mark off, but `shown`, which is on through the wind-up and swells as the blow comes.
void Marks(AnimationClip& clip, size_t skillCount, int shown, float windUp) {
    // Passing -1 for `shown` matches no index and turns every mark off. Idle, walk and death do
    // that so that an attack cut short cannot leave its mark on the ground.
    for (size_t i = 0; i < skillCount; ++i) {
        if (static_cast<int>(i) != shown) {
            clip.Active(MarkPath(i), Curve::Constant(0));
            continue;
        }
        // On from the start, then off within the last hundredth of a second, so the mark is gone
        // as the blow lands. The wind-up has to be longer than that for the keys to stay in order.
        clip.Active(MarkPath(i), Curve({{0, 1}, {windUp - 0.01f, 1}, {windUp, 0}}));
        // With a wind-up of 0.6 the mark grows from 0.55 to full size at 0.36, dips to 0.93 at
        // 0.48 and ends at 1.06.
        clip.UniformScale(MarkPath(i),
                          Curve({{0, 0.55f}, {windUp * 0.6f, 1.0f}, {windUp * 0.8f, 0.93f}, {windUp, 1.06f}}));
    }
}

// The top of the wind-up and the blow of each move.
std::pair<Pose, Pose> MovePoses(BossMove move, const Pose& rest) {
    // Returns the raised pose first and the blow second. Each is built from rest on its own, so a
    // value given only for the wind-up goes back to rest in the blow, as the slam's reach does.
    switch (move) {
        case BossMove::Slam:
            // The raise is shared between two joints: -85 at the shoulder and -80 at the reach
            // make 165 degrees, while each stays within a quarter turn.
            return {With(rest, {{ArmLeftPitch, -85},
                                {ArmLeftReach, -80},
                                {ArmRightPitch, -85},
                                {ArmRightReach, -80},
                                {TorsoPitch, -14},
                                {HeadPitch, -12},
                                {PelvisDrop, 0.05f}}),
                    With(rest, {{ArmLeftPitch, -30},
                                {ArmRightPitch, -30},
                                {TorsoPitch, 26},
                                {HeadPitch, 12},
                                {PelvisDrop, -0.2f}})};
        case BossMove::Sweep:
            // The torso swings through 105 degrees, from 50 to -55, carrying the outstretched
            // right arm across the front.
            return {With(rest, {{TorsoTwist, 50}, {ArmRightPitch, -40}, {ArmRightSpread, 85}, {ArmLeftSpread, -25}}),
                    With(rest, {{TorsoTwist, -55},
                                {ArmRightPitch, -85},
                                {ArmRightSpread, 20},
                                {ArmLeftSpread, -35},
                                {TorsoPitch, 10}})};
        case BossMove::Thrust:
            return {With(rest, {{ArmRightPitch, 45}, {TorsoTwist, 32}, {TorsoPitch, -10}, {RigLunge, -0.3f}}),
                    With(rest, {{ArmRightPitch, -95}, {TorsoTwist, -20}, {TorsoPitch, 16}, {RigLunge, 0.9f}})};
        case BossMove::Stomp:
            // The pelvis rises 0.3 with the right knee up, then drops 0.22 below rest as the foot
            // comes down.
            return {With(rest, {{LegRightPitch, -85},
                                {PelvisDrop, 0.3f},
                                {TorsoPitch, -14},
                                {ArmLeftSpread, -55},
                                {ArmRightSpread, 55}}),
                    With(rest, {{LegRightPitch, 0},
                                {PelvisDrop, -0.22f},
                                {TorsoPitch, 18},
                                {ArmLeftSpread, -30},
                                {ArmRightSpread, 30}})};
        case BossMove::Roar:
            return {With(rest, {{TorsoPitch, -26},
                                {HeadPitch, -30},
                                {ArmLeftSpread, -80},
                                {ArmRightSpread, 80},
                                {ArmLeftPitch, -20},
                                {ArmRightPitch, -20}}),
                    With(rest, {{TorsoPitch, 20},
                                {HeadPitch, 22},
                                {ArmLeftPitch, -75},
                                {ArmRightPitch, -75},
                                {ArmLeftSpread, -25},
                                {ArmRightSpread, 25}})};
        case BossMove::Flop:
            return {With(rest, {{RigRise, 0.7f},
                                {RigPitch, -12},
                                {ArmLeftPitch, -85},
                                {ArmLeftReach, -75},
                                {ArmRightPitch, -85},
                                {ArmRightReach, -75}}),
                    With(rest, {{RigPitch, 62},
                                {RigLunge, 0.9f},
                                {ArmLeftPitch, -85},
                                {ArmLeftReach, -65},
                                {ArmRightPitch, -85},
                                {ArmRightReach, -65}})};
        case BossMove::Peck:
            return {With(rest, {{TorsoPitch, -26}, {HeadPitch, -32}, {ArmLeftSpread, -60}, {ArmRightSpread, 60}}),
                    With(rest, {{TorsoPitch, 46}, {HeadPitch, 36}, {ArmLeftSpread, -15}, {ArmRightSpread, 15}})};
        case BossMove::Charge:
            // The rig travels 3 m, from 0.8 behind to 2.2 ahead. Only the rig moves: the skill's
            // zone and mark hang from the body and stay where they are.
            return {With(rest, {{RigLunge, -0.8f}, {RigPitch, -12}, {TorsoPitch, 16}}),
                    With(rest, {{RigLunge, 2.2f}, {RigPitch, 4}, {TorsoPitch, 22}})};
    }
    // Reached only by a value without a case; the boss then stands still through the attack.
    return {rest, rest};
}

// Builds a skill's clip around its hitboxDelay, so that the visible blow and the end of the ground
// mark fall at the same moment.
std::shared_ptr<AnimationClip> AttackClip(size_t index, const BossSkillRecipe& skill, const BossParts& parts,
                                          size_t skillCount) {
    const Pose rest = Rest(parts);
    const auto [windUp, blow] = MovePoses(skill.move, rest);
    // Keeps the keys in rising order when a skill is given too short a duration. The tightest of
    // the present recipes is the peck, which needs 0.97 and has 1.0.
    const float d = std::max(skill.duration, skill.hitboxDelay + kStrike + kRecover + 0.05f);
    const float top = std::max(skill.hitboxDelay - kStrike, 0.05f);
    // For the club smash (1.4 long, 0.6 of wind-up): raised at 0.48, blow at 0.6, held until 1.05,
    // back at rest at 1.4. The name must equal the attackStateName set in BuildSkill.
    auto clip = Clip("Attack_" + std::to_string(index + 1), d, false, parts,
                     {{0, rest}, {top, windUp}, {skill.hitboxDelay, blow}, {d - kRecover, blow}, {d, rest}});
    Marks(*clip, skillCount, static_cast<int>(index), skill.hitboxDelay);
    return clip;
}

std::shared_ptr<const AnimatorController> BuildAnimation(const BossRecipe& recipe, const BossParts& parts) {
    const Pose rest = Rest(parts);
    const size_t skills = recipe.skills.size();
    const float breath = kIdleCycle * 0.5f;
    // A breath out and back; the first and last keys are the same pose, so the loop has no jump.
    auto idle = Clip(
        "BossIdle", kIdleCycle, true, parts,
        {{0, rest},
         {breath,
          With(rest,
               {{TorsoPitch, -3}, {HeadPitch, -4}, {ArmLeftSpread, -10}, {ArmRightSpread, 10}, {PelvisDrop, -0.03f}})},
         {kIdleCycle, rest}});
    Marks(*idle, skills, -1, 0);

    const float t = recipe.strideSeconds;
    // A seated boss keeps its legs on the mount; its arms stay still as well, since their swing is
    // taken from the same value.
    const float swing = parts.seated ? 0 : 30;
    // The left leg goes 30 degrees ahead and the right one back, while the arms swing 24 degrees
    // the opposite way to the leg on their side.
    const Pose stepLeft = With(rest, {{LegLeftPitch, rest[LegLeftPitch] - swing},
                                      {LegRightPitch, rest[LegRightPitch] + swing},
                                      {ArmLeftPitch, swing * 0.8f},
                                      {ArmRightPitch, -swing * 0.8f},
                                      {RigRoll, 4},
                                      {TorsoPitch, 6}});
    const Pose stepRight = With(rest, {{LegLeftPitch, rest[LegLeftPitch] + swing},
                                       {LegRightPitch, rest[LegRightPitch] - swing},
                                       {ArmLeftPitch, -swing * 0.8f},
                                       {ArmRightPitch, swing * 0.8f},
                                       {RigRoll, -4},
                                       {TorsoPitch, 6}});
    const Pose up = With(rest, {{RigRise, 0.12f}, {TorsoPitch, 6}});
    // One cycle holds two steps, with the body 0.12 higher between them, and closes on the pose it
    // began with. A lower strideSeconds makes the steps quicker.
    auto walk = Clip("BossWalk", t, true, parts,
                     {{0, stepLeft}, {t * 0.25f, up}, {t * 0.5f, stepRight}, {t * 0.75f, up}, {t, stepLeft}});
    Marks(*walk, skills, -1, 0);

    // Staggered, then flat on its back, arms thrown over the head, with a small bounce.
    const Pose flat = With(rest, {{RigPitch, -45},
                                  {LeanPitch, -45},
                                  {ArmLeftPitch, -80},
                                  {ArmLeftReach, -70},
                                  {ArmRightPitch, -80},
                                  {ArmRightReach, -70},
                                  {LegLeftPitch, rest[LegLeftPitch] - 25},
                                  {LegRightPitch, rest[LegRightPitch] - 10},
                                  {HeadPitch, -25}});
    // The two tips of -45 lay the boss flat at 90 degrees; easing the second to -39 lifts it 6
    // degrees for the bounce.
    Pose bounce = flat;
    bounce[LeanPitch] = -39;
    bounce[HeadPitch] = -10;
    auto die =
        Clip("BossDie", kDieLength, false, parts,
             {{0, With(rest, {{TorsoPitch, -8}, {HeadPitch, -15}, {ArmLeftSpread, -30}, {ArmRightSpread, 30}})},
              {0.25f, With(rest, {{RigPitch, -15}, {HeadPitch, -20}, {ArmLeftSpread, -60}, {ArmRightSpread, 60}})},
              {0.65f, flat},
              {0.78f, bounce},
              {kDieLength, flat}});
    Marks(*die, skills, -1, 0);

    auto controller = std::make_shared<AnimatorController>();
    // The one parameter of the controller: setting it moves between Idle and Run, with a short
    // cross-fade each way.
    controller->AddBool("IsRunning");
    controller->AddState("Idle", idle);
    controller->AddState("Run", walk);
    controller->AddTransition("Idle", "Run").When("IsRunning", ConditionMode::If).Duration(0.15f);
    controller->AddTransition("Run", "Idle").When("IsRunning", ConditionMode::IfNot).Duration(0.2f);
    for (size_t i = 0; i < skills; ++i) {
        auto attack = AttackClip(i, recipe.skills[i], parts, skills);
        controller->AddState(attack->Name(), attack);
        // An attack plays to its end and falls back to Idle by itself. No transition leads into
        // it, so it has to be started by its state name.
        controller->AddTransition(attack->Name(), "Idle").ExitTime(1).Duration(0.15f);
    }
    // No transition leads in or out: once started, the fall does not loop and the boss stays down.
    controller->AddState("Die", die);
    return controller;
}

// --- parts of the template ---------------------------------------------------------------------------------------

struct BossKit {
    // What all instances of one boss kind share. `marks` has one mesh per skill, in the order of
    // the recipe's skills.
    BossParts parts;
    std::shared_ptr<const AnimatorController> animation;
    MaterialRef lit, mark;
    std::vector<MeshRef> marks;
};

// A flat rectangle of the zone's width and depth: a paler inside and a 0.18 border. The pieces
// only meet at their edges, since overlapping translucent planes would show darker or brighter
// seams. For a 3.4 x 3.8 zone the inside is 3.04 x 3.44, and the side strips are 3.44 long because
// the corners belong to the front and back strips.
MeshRef MarkMesh(Vec3 zoneSize) {
    MeshBuilder b;
    const float border = 0.18f;
    b.SetColor({1, 1, 1, 0.62f}).Plane({0, 0, 0}, {zoneSize.x - border * 2, zoneSize.z - border * 2});
    b.SetColor({1, 1, 1, 1});
    b.Plane({0, 0, (zoneSize.z - border) * 0.5f}, {zoneSize.x, border});
    b.Plane({0, 0, -(zoneSize.z - border) * 0.5f}, {zoneSize.x, border});
    b.Plane({(zoneSize.x - border) * 0.5f, 0, 0}, {border, zoneSize.z - border * 2});
    b.Plane({-(zoneSize.x - border) * 0.5f, 0, 0}, {border, zoneSize.z - border * 2});
    return b.Build();
}

// Builds a boss kind's meshes, clips and materials on first use and keeps them for the rest of the
// run.
const BossKit& KitOf(const BossRecipe& recipe) {
    static std::vector<std::unique_ptr<BossKit>> kits(BossRecipes().size());
    // The index comes from the row's address, so the recipe must be an element of BossRecipes()
    // itself; a copy would give a meaningless index.
    const size_t index = static_cast<size_t>(&recipe - BossRecipes().data());
    // The vector holds pointers and is never resized, so the references handed out stay valid.
    std::unique_ptr<BossKit>& kit = kits[index];
    if (!kit) {
        kit = std::make_unique<BossKit>();
        kit->parts = recipe.buildParts();
        // After the parts, because the clips read the hip height and whether the boss is seated.
        kit->animation = BuildAnimation(recipe, kit->parts);
        kit->lit = std::make_shared<Material>();
        auto mark = std::make_shared<Material>();
        mark->color = Color::Rgb(0xFF4D5A);
        mark->lit = false;
        mark->blend = BlendMode::Alpha;
        mark->emission = 1;
        kit->mark = mark;
        for (const BossSkillRecipe& skill : recipe.skills) kit->marks.push_back(MarkMesh(skill.zoneSize));
    }
    return *kit;
}

MeshRenderer& AddPart(SceneObject& object, const MeshRef& mesh, const BossKit& kit) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = kit.lit;
    renderer.outline = true;
    return renderer;
}

// Without a mesh this makes a bare joint, which is how the two shoulder objects are made.
SceneObject& PartObject(const char* name, Transform& parent, Vec3 position, const MeshRef& mesh, const BossKit& kit) {
    SceneObject& object = SceneObject::Create(name, &parent);
    object.Tf().SetLocalPosition(position);
    if (mesh) AddPart(object, mesh, kit);
    return object;
}

// Makes the objects that the paths at the top name. Each child's position is relative to its
// parent's pivot, so a turn of the torso carries the head and arms, and a tip of the rig carries
// everything.
void BuildRig(SceneObject& root, const BossKit& kit) {
    const BossParts& p = kit.parts;
    SceneObject& rig = SceneObject::Create("Rig", &root.Tf());
    SceneObject& lean = SceneObject::Create("Lean", &rig.Tf());
    // Under Lean and not under the pelvis: the mount tips and lunges with the rider but does not
    // bob with its breathing.
    if (p.mount) PartObject("Mount", lean.Tf(), {0, 0, 0}, p.mount, kit);
    SceneObject& pelvis = PartObject("Pelvis", lean.Tf(), {0, p.hipY, 0}, p.pelvis, kit);
    // Human() gives every boss a pelvis mesh, so the renderer exists; a body without one would
    // make this a null dereference. Only the pelvis casts the shadow, one blob for the whole boss.
    auto& shadow = *pelvis.Get<MeshRenderer>();
    shadow.shadow = true;
    shadow.shadowRadius = p.bodyRadius * 1.25f;
    PartObject("LegL", pelvis.Tf(), {-p.hipX, 0, 0}, p.legLeft, kit);
    PartObject("LegR", pelvis.Tf(), {p.hipX, 0, 0}, p.legRight, kit);
    SceneObject& torso = PartObject("Torso", pelvis.Tf(), {0, 0.1f, 0}, p.torso, kit);
    PartObject("Head", torso.Tf(), {0, p.neckY, 0}, p.head, kit);
    // The shoulder has no mesh; the arm is drawn on Reach, at the same point, so that the two
    // pitches add up to a raise of more than a quarter turn.
    SceneObject& armLeft = PartObject("ArmL", torso.Tf(), {-p.shoulderX, p.shoulderY, 0}, nullptr, kit);
    PartObject("Reach", armLeft.Tf(), {0, 0, 0}, p.armLeft, kit);
    SceneObject& armRight = PartObject("ArmR", torso.Tf(), {p.shoulderX, p.shoulderY, 0}, nullptr, kit);
    PartObject("Reach", armRight.Tf(), {0, 0, 0}, p.armRight, kit);
}

// Adds a one-shot burst: no steady emission, and all `count` particles at time 0. Each gets a
// speed between half and the whole of `speed` and a size between 0.6 and 1 of `size`, and shrinks
// to 30% over its life.
ParticleSystem& AddBurst(SceneObject& object, Color color, int count, float radius, float speed, float size,
                         BlendMode blend, ParticleShape shape = ParticleShape::Cone, bool playOnEnable = false) {
    ParticleSystem::Settings settings;
    settings.duration = 0.6f;
    settings.looping = false;
    settings.playOnEnable = playOnEnable;
    settings.maxParticles = count;
    settings.startLifetime = {0.45f, 0.8f};
    settings.startSpeed = {speed * 0.5f, speed};
    settings.startSize = {size * 0.6f, size};
    settings.startColorA = color;
    settings.startColorB = {1, 1, 1, 1};
    settings.gravity = {0, -4, 0};
    settings.drag = 1.5f;
    settings.rateOverTime = 0;
    settings.bursts = {{0, count}};
    settings.shape = shape;
    settings.radius = radius;
    settings.angle = 70;
    settings.sizeOverLifetime = Curve::Linear(0, 1, 1, 0.3f);
    auto& particles = object.Add<ParticleSystem>(std::move(settings));
    object.Add<ParticleRenderer>().blend = blend;
    return particles;
}

// Makes one skill's objects under the body (kill volume, ground mark and burst) and returns the
// data that ties them to its attack state. `root` must be the turned body, since the zone is given
// with +z toward the squad.
SkillData BuildSkill(SceneObject& root, size_t index, const BossSkillRecipe& recipe, const BossKit& kit) {
    const std::string number = std::to_string(index + 1);
    SkillData skill;
    skill.skillName = recipe.name;
    // Numbered from 1 like the clip's name in AttackClip; the two have to change together.
    skill.attackStateName = "Attack_" + number;
    skill.skillDuration = recipe.duration;
    skill.hitboxDelay = recipe.hitboxDelay;
    skill.killCount = recipe.killCount;
    skill.windUpSound = GameSounds::BossWindUp();
    skill.strikeSound = GameSounds::BossStrike();

    // The volume sits on the squad's layer, which shots do not sweep: the squad fires through a swing.
    SceneObject& zone = SceneObject::Create("Zone" + number, &root.Tf());
    zone.SetLayer(kPlayerLayer);
    zone.Tf().SetLocalPosition(recipe.zoneCenter);
    auto& box = zone.Add<BoxCollider>();
    box.SetSize(recipe.zoneSize);
    // A trigger reports overlaps without pushing anything, so the volume does not shove the squad.
    box.SetTrigger(true);
    skill.hitBox = zone.Add<BossSkillHitBox>();

    SceneObject& mark = SceneObject::Create(MarkName(index), &root.Tf());
    // Takes the zone's x and z but sits just above the ground, as drawing at the same height would
    // make the two surfaces flicker.
    mark.Tf().SetLocalPosition({recipe.zoneCenter.x, kMarkHeight, recipe.zoneCenter.z});
    auto& markRenderer = mark.Add<MeshRenderer>();
    markRenderer.mesh = kit.marks[index];
    markRenderer.material = kit.mark;
    // Off until the attack clip switches it on.
    mark.SetActive(false);

    SceneObject& effect = SceneObject::Create("Fx" + number, &root.Tf());
    // A quarter of the zone's depth nearer to the boss than its centre: 2.9 - 0.95 = 1.95 for a
    // slam.
    effect.Tf().SetLocalPosition({recipe.zoneCenter.x, 0.2f, recipe.zoneCenter.z - recipe.zoneSize.z * 0.25f});
    // Turns the cone's forward axis up, so the burst rises from the ground.
    effect.Tf().SetLocalEulerAngles({-90, 0, 0});
    AddBurst(effect, recipe.effect, 36, recipe.zoneSize.x * 0.3f, 5, 0.55f, BlendMode::Alpha);
    SceneObject& sparks = SceneObject::Create("Sparks", &effect.Tf());
    AddBurst(sparks, Color::Rgb(0xFFF3B0), 14, 0.4f, 7, 0.25f, BlendMode::Additive);
    effect.SetActive(false);
    skill.vfxObject = effect;
    // The same delay as the kill volume's, so the burst and the blow coincide. Changing one alone
    // would separate them.
    skill.vfxDelay = recipe.hitboxDelay;
    skill.vfxLifeTime = kEffectLife;
    return skill;
}

// The bar over the boss's head: its number above a red fill and a navy remainder.
void BuildHpDisplay(SceneObject& root, BossController& boss, const BossParts& parts) {
    SceneObject& display = SceneObject::Create("Hp", &root.Tf());
    display.Tf().SetLocalPosition({0, parts.height + 0.7f, 0});
    // The boss faces the squad, so its +x is the screen's left: the fill starts there, the remainder at -x.
    const auto part = [&display](const char* name, float x, float pivot, Color color) -> SpriteRenderer& {
        SceneObject& object = SceneObject::Create(name, &display.Tf());
        object.Tf().SetLocalPosition({x, 0, 0});
        auto& sprite = object.Add<SpriteRenderer>();
        sprite.size = {kHpBarWidth, 0.3f};
        sprite.pivot = {pivot, 0.5f};
        sprite.color = color;
        return sprite;
    };
    auto& bar = display.Add<HpFill>();
    // The two sprites are anchored at opposite ends of the bar, so their widths can change against
    // each other without moving either end.
    bar.fill = part("Fill", kHpBarWidth * 0.5f, 0, Color::Rgb(0xFF4D5A));
    bar.empty = part("Empty", -kHpBarWidth * 0.5f, 1, Color::Rgb(0x1B2A4A));
    bar.width = kHpBarWidth;
    SceneObject& label = SceneObject::Create("Text", &display.Tf());
    label.Tf().SetLocalPosition({0, 0.6f, 0});
    auto& text = label.Add<TextMesh>();
    text.fontSize = 0.85f;
    text.color = Color::Rgb(0xFFFFFF);
    text.billboard = true;
    boss.hpFill = bar;
    boss.hpText = text;
    boss.hpObject = display;
}

// Assembles a boss on an empty root. The body and rig come first because boneRoot is looked up by
// path below, and the Animator goes on the root because its paths start at the body.
void BuildBoss(SceneObject& root, const BossRecipe& recipe) {
    const BossKit& kit = KitOf(recipe);
    SceneObject& body = SceneObject::Create(kBody, &root.Tf());
    body.Tf().SetLocalEulerAngles({0, 180, 0});
    BuildRig(body, kit);
    auto& animator = root.Add<Animator>(kit.animation);
    auto& boss = root.Add<BossController>();
    boss.animator = animator;
    boss.boneRoot = root.Tf().Find(kRig);
    boss.moveDirection = {0, 0, -1};  // toward the squad, which stands at z 0
    boss.deathVfxTemplate = kBossFallTemplate;
    // In recipe order, so that each index picks the right mark mesh and state number.
    for (size_t i = 0; i < recipe.skills.size(); ++i) boss.skills.push_back(BuildSkill(body, i, recipe.skills[i], kit));
    BuildHpDisplay(body, boss, kit.parts);

    // The boss's own body, separate from the skill zones: an upright capsule on the root, lifted
    // by half its height so that it starts at the ground. It does not follow the animated rig.
    auto& contact = root.Add<CapsuleCollider>();
    contact.SetRadius(kit.parts.bodyRadius);
    contact.SetHeight(kit.parts.height);
    contact.SetCenter({0, kit.parts.height * 0.5f, 0});
    contact.SetTrigger(true);
}

// Dust thrown up where the boss fell, and stars over it.
void BuildFallBurst(SceneObject& root) {
    // Both bursts start when the object is enabled, unlike those of the skills, so spawning this
    // template is enough to play it.
    SceneObject& dust = SceneObject::Create("Dust", &root.Tf());
    dust.Tf().SetLocalEulerAngles({-90, 0, 0});
    AddBurst(dust, Color::Rgb(0xB8A68A), 60, 1.8f, 7, 1.5f, BlendMode::Alpha, ParticleShape::Cone, true);
    SceneObject& stars = SceneObject::Create("Stars", &root.Tf());
    stars.Tf().SetLocalPosition({0, 1.5f, 0});
    AddBurst(stars, Color::Rgb(0xFFC233), 30, 0.8f, 8, 0.6f, BlendMode::Alpha, ParticleShape::Sphere, true);
}

}  // namespace

// Registers a builder per boss; meshes and clips are made only when a template is first built. The
// captured reference outlives the loop because it refers to a row of the static table, not to a
// local.
void RegisterBossTemplates() {
    for (const BossRecipe& recipe : BossRecipes()) {
        Templates::Register(recipe.templateKey, [&recipe](SceneObject& root) { BuildBoss(root, recipe); });
        PoolManager::SetPooledType<BossController>(recipe.poolKey);
    }
    // One fall effect serves all the bosses, each of which names it as its deathVfxTemplate.
    Templates::Register(kBossFallTemplate, BuildFallBurst);
}

// One row per recipe in table order, using the same key and template name as the registration
// above, so a new recipe gets its pool row without further changes here.
std::vector<PoolData> BossPoolRows() {
    std::vector<PoolData> rows;
    for (const BossRecipe& recipe : BossRecipes())
        rows.push_back({recipe.poolKey, recipe.templateKey, kBossPoolSize, true});
    return rows;
}

}  // namespace lf
