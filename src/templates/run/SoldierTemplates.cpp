// The soldier, its animation and the player's side. The soldier's body and its eight weapon models share the
// figure's pose, which the soldier's animator drives: aiming while it stands, running with the weapon raised
// while the squad moves, a lean from "move" and a kick from each "shoot".
#include "templates/run/SoldierTemplates.h"

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/data/Assets.h"
#include "engine/data/Json.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/AnimationClip.h"
#include "engine/scene/Animator.h"
#include "engine/scene/AnimatorController.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/pools/PoolManager.h"
#include "level/enemies/EnemyLayers.h"
#include "run/effects/MuzzleFlashes.h"
#include "run/player/PlayerController.h"
#include "run/player/PlayerManager.h"
#include "run/player/SkinPlayer.h"
#include "run/player/SoldierFigure.h"
#include "run/squad/ChangeSoldierText.h"
#include "run/squad/CrowdConfig.h"
#include "run/squad/CrowdManager.h"
#include "run/weapons/CrowdConeShooter.h"
#include "run/weapons/PlayerLoadout.h"
#include "run/weapons/PlayerLoadoutController.h"
#include "run/weapons/UpgradeText.h"
#include "run/weapons/Weapon.h"
#include "run/weapons/WeaponController.h"
#include "templates/models/FigureModels.h"
#include "templates/run/ProjectileTemplates.h"
#include "templates/run/WeaponShots.h"
#include "templates/sounds/GameSounds.h"

namespace lf {
namespace {

constexpr int kSoldierPoolSize = 60;
constexpr float kRunCycle = 0.42f;      // seconds of one stride at "speed" 1
constexpr float kIdleCycle = 1.6f;      // seconds of one breath
// Shared by the "Ready" and "Kick" clips and by the kick curve, so the recoil reaches 0 exactly as
// its clip ends.
constexpr float kKickLength = 0.16f;    // seconds of a shot's recoil
constexpr float kRunThreshold = 0.05f;  // "speed" above which the soldier runs
constexpr float kTextHeight = 2.3f;     // metres above the squad where counts float
// Names the state in the count's controller and is also handed to ChangeSoldierText as animName,
// so both sides must keep using this one constant.
constexpr const char* kChangeTextState = "Show";

const Color kSoldierBlue = Color::Rgb(0x2F8CFF);
const Color kHelmetBlue = Color::Rgb(0x1D4E9E);

// Reads and parses one file from the config folder. An unreadable file throws with its path
// instead of yielding an empty document, so callers need no check of their own.
Json ReadConfigJson(const std::string& file) {
    std::optional<std::string> text = Assets::ReadText("config/" + file);
    if (!text) throw std::runtime_error("cannot read assets/config/" + file);
    return Json::Parse(*text);
}

// --- shared parts, made once ---------------------------------------------------------------------------------

struct SoldierKit {
    // farBody serves twice: as the far mesh of "Body" and as the only mesh of "Plain".
    MeshRef body, farBody;
    std::array<MeshRef, kWeaponCount> weapons;
    // One material for bodies, weapons and arrows alike, so changing it changes them all. Colour
    // for a single object goes through its renderer's properties.tint, as the arrows do.
    MaterialRef lit;
    std::shared_ptr<const AnimatorController> soldierAnimation, countAnimation, upgradeAnimation;
    MeshRef arrow;
};

// Builds two layers that work independently: the base layer picks the standing or running pose
// from "speed", while the "Shoot" layer writes only the "kick" value. A soldier can therefore
// recoil in either pose without a separate clip for each combination.
std::shared_ptr<const AnimatorController> BuildSoldierAnimation() {
    auto idle = std::make_shared<AnimationClip>("SoldierIdle", kIdleCycle, true);
    idle->Pose(static_cast<int>(FigureClip::AimIdle));
    auto run = std::make_shared<AnimationClip>("SoldierRun", kRunCycle, true);
    run->Pose(static_cast<int>(FigureClip::AimRun));
    // The resting state of the shoot layer holds "kick" at 0, so the figure shows no recoil
    // between shots.
    auto ready = std::make_shared<AnimationClip>("SoldierReady", kKickLength, true);
    ready->Float("", "kick", Curve::Constant(0));
    auto kick = std::make_shared<AnimationClip>("SoldierKick", kKickLength, false);
    // The recoil starts at full strength and fades evenly: 1 at the shot, 0.5 after 0.08 s, 0 at
    // 0.16 s.
    kick->Float("", "kick", Curve::Linear(0, 1, kKickLength, 0));

    auto controller = std::make_shared<AnimatorController>();
    // "speed" starts at 1, above kRunThreshold, so a soldier whose speed nobody has set goes from
    // "Idle" into "Run". "move" takes part in no transition here.
    controller->AddFloat("move", 0).AddFloat("speed", 1).AddTrigger("shoot");
    controller->AddState("Idle", idle);
    controller->AddState("Run", run);
    // Ties the stride's playback to the same value that selects the state: at "speed" 2 a stride
    // takes 0.21 s instead of 0.42 s.
    controller->SetSpeedParameter(0, "Run", "speed");
    // Both transitions compare strictly against the same threshold, so a speed of exactly 0.05
    // satisfies neither and the current state stays.
    controller->AddTransition("Idle", "Run").When("speed", ConditionMode::Greater, kRunThreshold).Duration(0.1f);
    controller->AddTransition("Run", "Idle").When("speed", ConditionMode::Less, kRunThreshold).Duration(0.15f);
    const int shoot = controller->AddLayer("Shoot");
    controller->AddState(shoot, "Ready", ready);
    controller->AddState(shoot, "Kick", kick);
    // ToSelf lets a new shot restart a kick that is still playing. Without it, shots closer
    // together than 0.16 s would not each give a recoil.
    controller->AddAnyStateTransition(shoot, "Kick").When("shoot", ConditionMode::If).ToSelf();
    // No parameter is tested here: the kick plays to its end and then falls back to "Ready", where
    // it waits for the next trigger.
    controller->AddTransition(shoot, "Kick", "Ready").ExitTime(1);
    return controller;
}

// The count pops up over the squad, swells, settles and rises while it shows.
std::shared_ptr<const AnimatorController> BuildCountAnimation() {
    auto show = std::make_shared<AnimationClip>("SoldierCountShow", 1.0f, false);
    // The path "Label" must match the child's name in BuildCount. Channel 1 is the height, so the
    // label climbs 0.6 above its parent, from 2.3 to 2.9 over the squad's origin, while the parent
    // itself stays put.
    show->LocalPosition("Label", 1, Curve::Linear(0, 0, 1, 0.6f));
    show->UniformScale("Label", Curve({{0, 0.4f}, {0.12f, 1.2f}, {0.24f, 1.0f}, {1, 1.0f}}));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(kChangeTextState, show);
    return controller;
}

// The upgrade's name pops up higher over the squad, swells, settles and rises while it shows.
std::shared_ptr<const AnimatorController> BuildUpgradeAnimation() {
    auto show = std::make_shared<AnimationClip>("UpgradeTextShow", 1.0f, false);
    // Moves the "Label" child made in BuildUpgradeText, whose parent sits at 2.3 + 0.9 = 3.2, so
    // the text ends at 4.0. The arrows are children of the label and swell and rise with it.
    show->LocalPosition("Label", 1, Curve::Linear(0, 0, 1, 0.8f));
    show->UniformScale("Label", Curve({{0, 0.3f}, {0.15f, 1.25f}, {0.3f, 1.0f}, {1, 1.0f}}));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(UpgradeText::kShowState, show);
    return controller;
}

// A chunky arrow pointing up, in white for the label to tint.
MeshRef BuildArrow() {
    // The points follow the outline in order, counter-clockwise from the tip: left barb, shaft,
    // right barb. The shape is 0.8 wide and 0.95 tall; keep the order when changing it, or the
    // outline crosses itself.
    const Vec2 outline[] = {{0, 0.5f},       {-0.4f, 0.05f}, {-0.16f, 0.05f}, {-0.16f, -0.45f},
                            {0.16f, -0.45f}, {0.16f, 0.05f}, {0.4f, 0.05f}};
    MeshBuilder b;
    b.SetColor(Color::Rgb(0xFFFFFF)).Extrude(outline, -0.06f, 0.06f);
    return b.Build();
}

// Builds the shared meshes, material and controllers on the first call and returns the same kit
// from then on, so another soldier adds objects but no new meshes. The builders run inside the
// static's initialisation and must not call Kit() themselves, because re-entering it is undefined
// behaviour.
const SoldierKit& Kit() {
    static const SoldierKit kit = [] {
        SoldierKit made;
        // The body is modelled without a weapon because the held weapons are separate objects that
        // can be switched one by one.
        const FigureLook look{.suit = kSoldierBlue,
                              .hat = kHelmetBlue,
                              .helmet = true,
                              .weapon = false,
                              .headDetail = 1,
                              .backpack = true};
        made.body = BuildFigure(look);
        made.farBody = BuildFarFigure(look);
        // Index i stands for the same weapon throughout: its mesh, its tracer colour, its muzzle
        // position and its place in WeaponController's list.
        for (int i = 0; i < kWeaponCount; ++i) made.weapons[size_t(i)] = BuildHeldWeapon(i, WeaponTracerColor(i));
        made.lit = std::make_shared<Material>();
        made.soldierAnimation = BuildSoldierAnimation();
        made.countAnimation = BuildCountAnimation();
        made.upgradeAnimation = BuildUpgradeAnimation();
        made.arrow = BuildArrow();
        return made;
    }();
    return kit;
}

// Adds an outlined renderer that uses the kit's material. Weapons and the plain body pass nullptr
// for farMesh, and weapons also cast no shadow of their own.
MeshRenderer& AddFigure(SceneObject& object, MeshRef mesh, MeshRef farMesh, bool shadow) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.farMesh = std::move(farMesh);
    renderer.material = Kit().lit;
    renderer.outline = true;
    renderer.shadow = shadow;
    renderer.shadowRadius = 0.32f;
    return renderer;
}

// A small one-shot burst of sparkles, started by its owner.
ParticleSystem& AddSparkle(SceneObject& parent, const char* name, Color color, int count, float radius) {
    SceneObject& object = SceneObject::Create(name, &parent.Tf());
    object.Tf().SetLocalPosition({0, 0.5f, 0});
    object.Tf().SetLocalEulerAngles({-90, 0, 0});
    ParticleSystem::Settings settings;
    settings.duration = 0.5f;
    settings.looping = false;
    // Together with looping being off, this keeps the sparkle quiet when its object is activated;
    // it waits for an explicit start.
    settings.playOnEnable = false;
    settings.maxParticles = count;
    settings.startLifetime = {0.35f, 0.55f};
    settings.startSpeed = {1.2f, 2.4f};
    settings.startSize = {0.12f, 0.2f};
    settings.startColorA = color;
    settings.startColorB = {1, 1, 1, 1};
    settings.gravity = {0, -3, 0};
    settings.rateOverTime = 0;
    // All particles come from this single burst at time 0, as the continuous rate is 0.
    // maxParticles equals count, so the burst just fits.
    settings.bursts = {{0, count}};
    settings.shape = ParticleShape::Cone;
    settings.radius = radius;
    settings.angle = 40;
    settings.sizeOverLifetime = Curve::Linear(0, 1, 1, 0.2f);
    auto& particles = object.Add<ParticleSystem>(std::move(settings));
    object.Add<ParticleRenderer>();
    return particles;
}

// --- the soldier -----------------------------------------------------------------------------------------------

void BuildWeapons(SceneObject& soldier, WeaponController& weapons, SoldierFigure& figure) {
    // Creates every weapon model up front, so changing weapons means toggling objects, not
    // building them. Each renderer also joins the figure's list behind the body and plain meshes,
    // which BuildSoldier adds first, so the weapons follow the same pose.
    SceneObject& held = SceneObject::Create("Weapons", &soldier.Tf());
    for (int i = 0; i < kWeaponCount; ++i) {
        SceneObject& model = SceneObject::Create("Weapon" + std::to_string(i), &held.Tf());
        figure.figures.emplace_back(AddFigure(model, Kit().weapons[size_t(i)], nullptr, false));
        auto& weapon = model.Add<Weapon>();
        SceneObject& muzzle = SceneObject::Create("FirePos", &model.Tf());
        muzzle.Tf().SetLocalPosition(HeldWeaponMuzzle(i));
        weapon.firePos = muzzle.Tf();
        weapon.damageEffect = AddSparkle(model, "Handover", WeaponTracerColor(i), 10, 0.2f);
        // Only weapon 0 starts visible, which agrees with the SetWeapon call after the loop.
        model.SetActive(i == 0);
        weapons.allWeapons.emplace_back(weapon);
    }
    // Comes after the loop because the controller needs its list of weapons filled before one can
    // be selected.
    weapons.SetWeapon(0, false);
}

// Assembles one pooled soldier. Components go on the root, while meshes, hitbox and sparkles are
// children, and the references between them are wired here by hand.
void BuildSoldier(SceneObject& root) {
    root.SetTag("Player");
    auto& loadout = root.Add<PlayerLoadout>();
    auto& weapons = root.Add<WeaponController>();
    loadout.controller = weapons;
    auto& animator = root.Add<Animator>(Kit().soldierAnimation);
    auto& figure = root.Add<SoldierFigure>();
    figure.animator = animator;

    SceneObject& body = SceneObject::Create("Body", &root.Tf());
    figure.figures.emplace_back(AddFigure(body, Kit().body, Kit().farBody, true));
    // A second body made from the simpler far mesh, hidden at first. SkinPlayer receives both this
    // object and "Body", and both renderers are in the figure's list so either one is posed.
    SceneObject& plain = SceneObject::Create("Plain", &root.Tf());
    figure.figures.emplace_back(AddFigure(plain, Kit().farBody, nullptr, true));
    plain.SetActive(false);
    BuildWeapons(root, weapons, figure);

    // Enemies and obstacles meet this; its parent is the soldier they take.
    SceneObject& hitbox = SceneObject::Create("Hitbox", &root.Tf());
    hitbox.SetTag("Player");
    // A trigger reports contact without pushing anything. With its centre at 0.52, about half its
    // height of 1.05, the capsule stands on the soldier's feet.
    auto& capsule = hitbox.Add<CapsuleCollider>();
    capsule.SetRadius(0.22f);
    capsule.SetHeight(1.05f);
    capsule.SetCenter({0, 0.52f, 0});
    capsule.SetTrigger(true);

    loadout.addplayer = AddSparkle(root, "Joined", kSoldierBlue, 12, 0.25f);
    loadout.damageUp = AddSparkle(root, "DamageUp", Color::Rgb(0xFF4D5A), 12, 0.25f);
    loadout.fireRateUp = AddSparkle(root, "FireRateUp", Color::Rgb(0xFFC233), 12, 0.25f);
    loadout.revenueUp = AddSparkle(root, "RevenueUp", Color::Rgb(0x3DCB5B), 12, 0.25f);

    auto& skin = root.Add<SkinPlayer>();
    skin.mainmesh = body;
    skin.tesstmehs = plain;
}

// --- the player's side -------------------------------------------------------------------------------------------

ChangeSoldierText& BuildCount(SceneObject& parent, const char* name, Color color) {
    // The outer object holds the position and the animator, and the child label holds the text.
    // The clip can then move the label from 0 without overwriting the height set here.
    SceneObject& object = SceneObject::Create(name, &parent.Tf());
    object.Tf().SetLocalPosition({0, kTextHeight, 0});
    SceneObject& label = SceneObject::Create("Label", &object.Tf());
    auto& text = label.Add<TextMesh>();
    text.fontSize = 0.9f;
    text.color = color;
    text.billboard = true;
    auto& count = object.Add<ChangeSoldierText>();
    count.amountText = text;
    count.animator = object.Add<Animator>(Kit().countAnimation);
    count.animName = kChangeTextState;
    // Stays hidden until it is activated to show a change.
    object.SetActive(false);
    return count;
}

// "DAMAGE", "FIRE RATE" or "REVENUE" over the squad in red, gold or green, with its arrow; two more arrows
// at every fifth level.
UpgradeText& BuildUpgradeText(SceneObject& parent) {
    // The order is damage, fire rate, revenue. colorText and arrows are filled in step from this
    // array, so one index selects both the colour and the arrow of an upgrade.
    const Color colours[] = {Color::Rgb(0xFF4D5A), Color::Rgb(0xFFC233), Color::Rgb(0x3DCB5B)};
    SceneObject& object = SceneObject::Create("UpgradeText", &parent.Tf());
    object.Tf().SetLocalPosition({0, kTextHeight + 0.9f, 0});
    SceneObject& label = SceneObject::Create("Label", &object.Tf());
    auto& upgrade = object.Add<UpgradeText>();
    auto& text = label.Add<TextMesh>();
    text.fontSize = 0.8f;
    text.billboard = true;
    upgrade.text = text;
    for (size_t i = 0; i < std::size(colours); ++i) {
        upgrade.colorText.push_back(colours[i]);
        SceneObject& arrow = SceneObject::Create("Arrow" + std::to_string(i), &label.Tf());
        // All three arrows share this spot left of the text, so they are alternatives and would
        // overlap if shown together.
        arrow.Tf().SetLocalPosition({-2.1f, 0.3f, 0});
        auto& mesh = arrow.Add<MeshRenderer>();
        mesh.mesh = Kit().arrow;
        mesh.material = Kit().lit;
        mesh.properties.tint = colours[i];
        mesh.outline = true;
        upgrade.arrows.emplace_back(arrow);
    }
    // The extra arrows sit side by side to the right of the text and are built in gold, whichever
    // upgrade is shown.
    for (float x : {1.9f, 2.5f}) {
        SceneObject& extra = SceneObject::Create("ArrowSub", &label.Tf());
        extra.Tf().SetLocalPosition({x, 0.3f, 0});
        auto& mesh = extra.Add<MeshRenderer>();
        mesh.mesh = Kit().arrow;
        mesh.material = Kit().lit;
        mesh.properties.tint = Color::Rgb(0xFFC233);
        mesh.outline = true;
        upgrade.arrowSub.emplace_back(extra);
    }
    upgrade.animator = object.Add<Animator>(Kit().upgradeAnimation);
    object.SetActive(false);
    return upgrade;
}

// Fills the loadout's weapon settings by position: the first row goes to weapon 0. A missing file
// throws from ReadConfigJson.
void LoadWeaponConfigs(PlayerLoadoutController& loadout) {
    const Json json = ReadConfigJson("WeaponDataConfig.json");
    const Json::Array& rows = json.At("weapons").AsArray();
    // Stops at the shorter of the two lists: surplus rows are ignored, and weapons without a row
    // keep the values they already had.
    for (size_t i = 0; i < rows.size() && i < loadout.weaponDataConfigs.size(); ++i) {
        WeaponDataConfig& weapon = loadout.weaponDataConfigs[i];
        weapon.fireRate = rows[i].At("fireRate").AsFloat();
        weapon.muzzleSpeed = rows[i].At("muzzleSpeed").AsFloat();
        weapon.projectileDamage = rows[i].At("projectileDamage").AsFloat();
        weapon.gateHitMultiplier = rows[i].At("gateHitMultiplier").AsFloat();
        // Tiers count from 1 and come from the row's position, not from the file, so reordering
        // rows changes the tiers.
        weapon.tier = static_cast<int>(i) + 1;
    }
}

}  // namespace

void RegisterSoldierTemplates() {
    SoldierFigure::PublishAnimationProperties();
    Templates::Register(kSoldierTemplate, BuildSoldier);
    PoolManager::SetPooledType<PlayerLoadout>(ObjectKey::Soldier);
    // Registers a maker, so the file is read when the maker runs and not here. BuildPlayerSide
    // loads this asset, so registration has to come first.
    Assets::Register<CrowdConfig>(kCrowdConfigAsset, [] {
        return std::make_unique<CrowdConfig>(CrowdConfig::FromJson(ReadConfigJson("CrowdConfig.json")));
    });
}

// Uses the same key that RegisterSoldierTemplates ties to PlayerLoadout; the two must stay in
// step.
std::vector<PoolData> SoldierPoolRows() { return {{ObjectKey::Soldier, kSoldierTemplate, kSoldierPoolSize, true}}; }

// Builds the player inactive, adds the components in order of dependency, wires them to each other
// and only then activates the whole. New parts belong before that activation, so the hooks find
// them in place.
SceneObject& BuildPlayerSide(Transform* parent) {
    SceneObject& player = SceneObject::Create("Player", parent);
    player.SetActive(false);  // every field is set before the first hook runs
    player.SetTag("Player");
    player.Add<Body>();
    // The soldiers' parent. The crowd, the shooter's aim and the player manager all refer to this
    // transform, while the outer "Player" object carries the components.
    SceneObject& squad = SceneObject::Create("Soldiers", &player.Tf());

    SceneObject& front = SceneObject::Create("PlayerTrigger", &squad.Tf());
    front.SetLayer(kSquadFrontLayer);
    auto& frontBox = front.Add<BoxCollider>();
    frontBox.SetSize({1.4f, 1.8f, 0.5f});
    // Half the height of 1.8, so the box reaches from the ground up to 1.8.
    frontBox.SetCenter({0, 0.9f, 0});
    frontBox.SetTrigger(true);

    // Gates meet the squad's middle, whatever its size.
    SceneObject& gateSensor = SceneObject::Create("GateSensor", &player.Tf());
    gateSensor.SetTag("MainPlayer");
    auto& sensor = gateSensor.Add<SphereCollider>();
    sensor.SetRadius(0.3f);
    sensor.SetCenter({0, 0.5f, 0});

    auto& loadout = player.Add<PlayerLoadoutController>();
    LoadWeaponConfigs(loadout);
    loadout.upFireRate = AddSparkle(squad, "UpFireRate", Color::Rgb(0xFFC233), 40, 1.0f);
    loadout.upRevenue = AddSparkle(squad, "UpRevenue", Color::Rgb(0x3DCB5B), 40, 1.0f);
    loadout.upgradeText = BuildUpgradeText(player);

    auto& crowd = player.Add<CrowdManager>();
    crowd.playerParent = squad.Tf();
    // If the asset cannot be loaded, the crowd keeps the settings it was constructed with.
    if (const CrowdConfig* config = Assets::Load<CrowdConfig>(kCrowdConfigAsset)) crowd.config = *config;
    crowd.loadoutController = loadout;
    crowd.playerTrigger = front.Tf();
    crowd.addPlayerSound = GameSounds::SoldierGain();
    crowd.removePlayerSound = GameSounds::SoldierLoss();
    crowd.addEffect = AddSparkle(squad, "Gained", Color::Rgb(0x8CC4FF), 40, 1.0f);
    crowd.addText = BuildCount(player, "AddText", Color::Rgb(0xF4F7FF));
    crowd.removeText = BuildCount(player, "RemoveText", Color::Rgb(0xFF4D5A));

    auto& shooter = player.Add<CrowdConeShooter>();
    shooter.crowd = crowd;
    shooter.loadoutController = loadout;
    shooter.aimRoot = squad.Tf();
    shooter.config.shootSound = GameSounds::Shot();
    shooter.config.weaponShootSounds = WeaponShots();
    shooter.muzzleFlashes = BuildMuzzleFlashes(player.Tf());

    auto& controller = player.Add<PlayerController>();
    // Set this late because the controller is added after the crowd, and the crowd needs a
    // reference to it before activation.
    crowd.controller = controller;

    auto& manager = player.Add<PlayerManager>();
    manager.playerController = controller;
    manager.crowdManager = crowd;
    manager.playerLoadout = loadout;
    manager.crowdConeShooter = shooter;
    manager.player = squad.Tf();
    player.SetActive(true);
    return player;
}

}  // namespace lf
