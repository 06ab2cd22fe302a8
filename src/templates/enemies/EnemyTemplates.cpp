// The enemies: one template per kind on a shared plan. The root carries the collider, the animation, the
// figure's pose and the Enemy; below it hang the animated figure with what it carries, the two still figures
// for the far crowd and the health bar.
#include "templates/enemies/EnemyTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/AnimationClip.h"
#include "engine/scene/Animator.h"
#include "engine/scene/AnimatorController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/pools/PoolManager.h"
#include "level/crowd/EnemyCrowdManager.h"
#include "level/enemies/Enemy.h"
#include "level/enemies/EnemyFigure.h"
#include "level/enemies/EnemyLayers.h"
#include "level/enemies/HealthWindow.h"
#include "level/enemies/RandomWeaponObject.h"
#include "run/projectiles/ProjectileLayers.h"
#include "templates/models/EnemyModels.h"
#include "templates/models/SkinnedMeshAnimationFrameBaker.h"
#include "templates/sounds/GameSounds.h"

namespace lf {
namespace {

constexpr int kEnemyPoolSize = 8;  // each level sizes its pools to what it shows at once
constexpr float kColliderRadius = 0.25f;
constexpr float kShadowRadius = 0.3f;
constexpr float kBarWidth = 0.6f;
constexpr float kBarHeight = 0.08f;
constexpr float kBarLift = 0.25f;          // metres above the head
constexpr float kDeathFallLength = 0.35f;  // seconds to tip over
// The frame of a stride that the still figures are baked at.
constexpr FigurePose kStillPose{FigureClip::Walk, 0.2f, 0, 0};

struct KindPlan {
    ObjectKey key;
    EnemyKind kind;
    float scale;   // of the figure, for the small and the big kinds
    float stride;  // seconds of one walking stride
};

constexpr std::array<KindPlan, kEnemyKindCount> kPlans = {{
    {ObjectKey::ZombieEnemy, EnemyKind::Zombie, 1.0f, 1.1f},
    {ObjectKey::GoblinEnemy, EnemyKind::Goblin, 0.85f, 0.62f},
    {ObjectKey::SkeletonEnemy, EnemyKind::Skeleton, 1.0f, 0.8f},
    {ObjectKey::FrankEnemy, EnemyKind::Frank, 1.15f, 1.25f},
    {ObjectKey::PumpkinEnemy, EnemyKind::Pumpkin, 1.0f, 0.9f},
    {ObjectKey::NurseEnemy, EnemyKind::Nurse, 1.0f, 1.0f},
    {ObjectKey::ChefEnemy, EnemyKind::Chef, 1.0f, 0.85f},
    {ObjectKey::SnowEnemy, EnemyKind::Snow, 1.05f, 0.95f},
    {ObjectKey::HikerEnemy, EnemyKind::Hiker, 1.0f, 0.8f},
    {ObjectKey::GirlEnemy, EnemyKind::Girl, 0.85f, 0.7f},
    {ObjectKey::DiverEnemy, EnemyKind::Diver, 1.05f, 1.15f},
    {ObjectKey::PatientEnemy, EnemyKind::Patient, 1.0f, 1.05f},
}};

// The parts of one kind, made once per process and shared by every enemy of it.
struct KindKit {
    MeshRef near, farFigure;  // the animated figure and its coarse version for the distance
    MeshRef still, cheapest;  // baked at one frame of a stride
    std::vector<MeshRef> props;
    std::shared_ptr<const AnimatorController> animation;
};

struct EnemyKit {
    std::array<KindKit, kEnemyKindCount> kinds;
    MaterialRef normal, noOutline, die, barBack, barFill;
    MeshRef barBackMesh, barFillMesh;
};

MaterialRef Lit(Color color) {
    auto material = std::make_shared<Material>();
    material->color = color;
    return material;
}

MaterialRef Flat(Color color) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->lit = false;
    return material;
}

// "Locomotion" loops one stride; the crowd's "speed" picks standing, walking or running; "dead" tips it over.
std::shared_ptr<const AnimatorController> BuildEnemyAnimation(float stride) {
    auto locomotion = std::make_shared<AnimationClip>("EnemyLocomotion", stride, true);
    locomotion->Pose(static_cast<int>(FigureClip::Walk));
    auto dead = std::make_shared<AnimationClip>("EnemyDead", kDeathFallLength, false);
    dead->Pose(static_cast<int>(FigureClip::Fall));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("speed", 0).AddTrigger("dead");
    controller->AddState("Locomotion", locomotion);
    controller->AddState("Dead", dead);
    controller->AddAnyStateTransition(0, "Dead").When("dead", ConditionMode::If);
    return controller;
}

// A bar that starts at `left` and runs `width` along x.
MeshRef BarMesh(float left, float width, float depthOffset) {
    MeshBuilder b;
    b.SetColor({1, 1, 1, 1}).Box({left + width * 0.5f, 0, depthOffset}, {width, kBarHeight, 0.02f});
    return b.Build();
}

const EnemyKit& Kit() {
    static const EnemyKit kit = [] {
        EnemyKit made;
        for (const KindPlan& plan : kPlans) {
            KindKit& kind = made.kinds[static_cast<size_t>(plan.kind)];
            SkinnedMeshAnimationFrameBaker baker;
            baker.pose = kStillPose;
            kind.near = BuildEnemyFigure(plan.kind, EnemyDetail::Near);
            kind.farFigure = BuildEnemyFigure(plan.kind, EnemyDetail::Still);
            kind.still = baker.Bake(kind.farFigure);
            kind.cheapest = baker.Bake(BuildEnemyFigure(plan.kind, EnemyDetail::Cheapest));
            kind.props = BuildEnemyProps(plan.kind);
            kind.animation = BuildEnemyAnimation(plan.stride);
        }
        made.normal = Lit({1, 1, 1, 1});
        made.noOutline = Lit({1, 1, 1, 1});
        made.die = Lit(Color::Rgb(0xB8B8C8));
        made.barBack = Flat(Color::Rgb(0x1B2A4A));
        made.barFill = Flat(Color::Rgb(0xFF4D5A));
        // The fill sits a little in front of its backing, toward the squad.
        made.barBackMesh = BarMesh(-(kBarWidth + 0.04f) * 0.5f, kBarWidth + 0.04f, 0);
        made.barFillMesh = BarMesh(0, kBarWidth, 0.015f);
        return made;
    }();
    return kit;
}

MeshRenderer& AddFigure(SceneObject& object, MeshRef mesh, const MaterialRef& material, bool outline) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = material;
    renderer.outline = outline;
    return renderer;
}

HealthWindow& BuildHealthBar(SceneObject& root, float height) {
    // Few transforms per enemy: the crowd's root moves every one of them each frame.
    SceneObject& bar = SceneObject::Create("HealthBar", &root.Tf());
    bar.Tf().SetLocalPosition({0, height + kBarLift, 0});
    AddFigure(bar, Kit().barBackMesh, Kit().barBack, false);
    SceneObject& fill = SceneObject::Create("Fill", &bar.Tf());
    fill.Tf().SetLocalPosition({-kBarWidth * 0.5f, 0, 0});
    AddFigure(fill, Kit().barFillMesh, Kit().barFill, false);
    auto& window = bar.Add<HealthWindow>();
    window.fill = fill.Tf();
    bar.SetActive(false);
    return window;
}

void BuildEnemy(SceneObject& root, const KindPlan& plan) {
    const KindKit& kind = Kit().kinds[static_cast<size_t>(plan.kind)];
    const float height = EnemyHeight(plan.kind) * plan.scale;
    root.SetLayer(kEnemyLayer);

    auto& collider = root.Add<CapsuleCollider>();
    collider.SetRadius(kColliderRadius);
    collider.SetHeight(height);
    collider.SetCenter({0, height * 0.5f, 0});
    collider.SetTrigger(true);

    auto& animator = root.Add<Animator>(kind.animation);
    auto& figure = root.Add<EnemyFigure>();
    figure.animator = animator;
    figure.walkClip = EnemyReaches(plan.kind) ? FigureClip::Reach : FigureClip::Walk;
    figure.runClip = EnemyReaches(plan.kind) ? FigureClip::Reach : FigureClip::Run;

    SceneObject& body = SceneObject::Create("Body", &root.Tf());
    body.Tf().SetLocalScale(Vec3(plan.scale));
    MeshRenderer& main = AddFigure(body, kind.near, Kit().normal, true);
    main.farMesh = kind.farFigure;
    main.flatWhenFar = true;
    main.shadow = true;
    main.shadowRadius = kShadowRadius * plan.scale;
    figure.figures.emplace_back(main);

    auto& carried = root.Add<RandomWeaponObject>();
    for (size_t i = 0; i < kind.props.size(); ++i) {
        SceneObject& prop = SceneObject::Create("Carry" + std::to_string(i), &body.Tf());
        MeshRenderer& carriedFigure = AddFigure(prop, kind.props[i], Kit().normal, true);
        carriedFigure.flatWhenFar = true;
        figure.figures.emplace_back(carriedFigure);
        carried.weapons.emplace_back(prop);
    }

    SceneObject& still = SceneObject::Create("Still", &root.Tf());
    still.Tf().SetLocalScale(Vec3(plan.scale));
    MeshRenderer& stillFigure = AddFigure(still, kind.still, Kit().normal, false);
    stillFigure.flatWhenFar = true;
    stillFigure.shadow = true;
    stillFigure.shadowRadius = kShadowRadius * plan.scale;
    still.SetActive(false);

    SceneObject& cheapest = SceneObject::Create("Cheapest", &root.Tf());
    cheapest.Tf().SetLocalScale(Vec3(plan.scale));
    AddFigure(cheapest, kind.cheapest, Kit().normal, false).flatWhenFar = true;
    cheapest.SetActive(false);

    HealthWindow& bar = BuildHealthBar(root, height);

    auto& enemy = root.Add<Enemy>();
    enemy.type = plan.key;
    enemy.animator = animator;
    enemy.capsuleCollider = collider;
    enemy.skinnedMeshRenderer = main;
    enemy.figure = figure;
    enemy.healthWindow = bar;
    enemy.randomWeaponObject = carried;
    enemy.normalMat = Kit().normal;
    enemy.noOutlineMat = Kit().noOutline;
    enemy.dieMat = Kit().die;
    enemy.fakeVisualRoot = still;
    enemy.fakeMesh_2 = cheapest;
    enemy.dieSound = GameSounds::EnemyDie();
}

}  // namespace

void RegisterEnemyTemplates() {
    for (const KindPlan& plan : kPlans) {
        const std::string name(ObjectKeyName(plan.key));
        Templates::Register(name, [plan](SceneObject& root) { BuildEnemy(root, plan); });
        PoolManager::SetPooledType<Enemy>(plan.key);
    }
}

std::vector<PoolData> EnemyPoolRows() {
    std::vector<PoolData> rows;
    for (const KindPlan& plan : kPlans)
        rows.push_back({plan.key, std::string(ObjectKeyName(plan.key)), kEnemyPoolSize, true});
    return rows;
}

EnemyCrowdManager& BuildEnemyCrowd(Transform* parent) {
    Physics::SetLayersInteract(kEnemyLayer, kEnemyLayer, false);
    Physics::SetLayersInteract(kEnemyLayer, kProjectileLayer, false);
    Physics::SetLayersInteract(kEnemyLayer, kSquadFrontLayer, false);
    SceneObject& object = SceneObject::Create("EnemyCrowdManager", parent);
    object.SetActive(false);  // every field is set before the first hook runs
    SceneObject& normal = SceneObject::Create("NormalEnemies", &object.Tf());
    SceneObject& movers = SceneObject::Create("MoverEnemies", &object.Tf());
    auto& crowd = object.Add<EnemyCrowdManager>();
    crowd.normalEnemyRoot = normal.Tf();
    crowd.moverEnemyRoot = movers.Tf();
    object.SetActive(true);
    return crowd;
}

}  // namespace lf
