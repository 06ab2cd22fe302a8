// Chunky low-poly obstacles in vertex colours. Every hit-point number is white with a navy outline, large enough
// to read from 30 m, and turns to the camera. Each obstacle comes toward the squad on its mover.
#include "templates/obstacles/ObstacleTemplates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolManager.h"
#include "level/obstacles/Barrel.h"
#include "level/obstacles/Coin.h"
#include "level/obstacles/ContainmentPod.h"
#include "level/obstacles/TireTower.h"
#include "run/effects/ParticleAutoDisable.h"
#include "run/movers/FloatingFull.h"
#include "run/movers/ForwardMover.h"
#include "run/weapons/WeaponBonus.h"
#include "run/weapons/WeaponRange.h"
#include "templates/models/FigureModels.h"
#include "templates/run/EffectSprays.h"
#include "templates/run/ProjectileTemplates.h"
#include "templates/sounds/GameSounds.h"

namespace lf {
namespace {

constexpr int kObstacleLayer = 10;
constexpr int kMaxTires = 6;
constexpr float kTireHeight = 0.42f;  // metres a tire stands
constexpr float kTireRadius = 0.72f;
constexpr float kHpFontSize = 1.25f;  // metres an em: readable from 30 m
constexpr float kSideReach = 0.6f;    // how far a side collider reaches past the obstacle, toward the middle
constexpr float kSideRadius = 0.6f;
constexpr float kShotHeight = 1;  // metres above the ground at which the squad's shots meet

const Color kWhite = Color::Rgb(0xFFFFFF);
const Color kNavy = Color::Rgb(0x1B2A4A);
const Color kGold = Color::Rgb(0xFFC233);
const Color kRed = Color::Rgb(0xFF4D5A);
const Color kRubber = Color::Rgb(0x2A2C33);
const Color kGlass = Color{0.62f, 0.92f, 1.0f, 0.32f};

const MaterialRef& Lit() {
    static const MaterialRef material = std::make_shared<Material>();
    return material;
}

const MaterialRef& Glass() {
    static const MaterialRef material = [] {
        auto glass = std::make_shared<Material>();
        glass->blend = BlendMode::Alpha;
        glass->emission = 0.15f;
        glass->queue = 5;
        return glass;
    }();
    return material;
}

// Soft unlit light that keeps its colour on the pale track.
const MaterialRef& Glow() {
    static const MaterialRef material = [] {
        auto glow = std::make_shared<Material>();
        glow->lit = false;
        glow->blend = BlendMode::Alpha;
        glow->emission = 0.2f;
        glow->queue = 10;
        return glow;
    }();
    return material;
}

MeshRenderer& AddMesh(SceneObject& object, MeshRef mesh, const MaterialRef& material = Lit(), bool outline = true) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = material;
    renderer.outline = outline;
    return renderer;
}

SceneObject& Child(SceneObject& parent, const std::string& name, Vec3 local = Vec3(0.0f)) {
    SceneObject& child = SceneObject::Create(name, &parent.Tf());
    child.Tf().SetLocalPosition(local);
    return child;
}

TextMesh& AddLabel(SceneObject& parent, const char* name, Vec3 local, float size, Color color = kWhite) {
    auto& text = Child(parent, name, local).Add<TextMesh>();
    text.fontSize = size;
    text.color = color;
    text.outlineColor = kNavy;
    text.outlineWidth = 0.16f;
    text.billboard = true;
    return text;
}

// Toward the squad, at the configured speed once the run starts.
void AddMover(SceneObject& root) { root.Add<ForwardMover>().worldDirection = {0, 0, -1}; }

BoxCollider& AddBody(SceneObject& root, Vec3 size, Vec3 center) {
    auto& box = root.Add<BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
    box.SetTrigger(true);
    return box;
}

// A capsule lying across the track from the obstacle's middle to a little past its side toward the middle of
// the track: `side` +1 reaches right, for an obstacle in a lane left of the track (its `left` collider), and -1
// left. A squad at its steering limit cannot stand in front of an obstacle in an outer lane; its shots reach it.
CapsuleCollider& AddSide(SceneObject& root, float side, float halfWidth) {
    auto& capsule = root.Add<CapsuleCollider>();
    const float reach = halfWidth + kSideReach;
    capsule.SetDirection(Axis::X);
    capsule.SetRadius(kSideRadius);
    capsule.SetHeight(reach + kSideRadius);
    capsule.SetCenter({side * (reach - kSideRadius) / 2, kShotHeight, 0});
    capsule.SetTrigger(true);
    capsule.SetEnabled(false);
    return capsule;
}

// A gold coin standing up, face to the camera: the mark of an obstacle that pays.
MeshRef CoinMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder b;
        b.SetTransform(Trs({0, 0, 0}, {90, 0, 0}));
        b.SetColor(kGold).Cylinder({0, -0.05f, 0}, 0.32f, 0.1f, 14);
        b.SetColor(Color::Rgb(0xFFE08A)).Cylinder({0, -0.07f, 0}, 0.2f, 0.14f, 10);
        return b.Build();
    }();
    return mesh;
}

SceneObject& AddCoinMarker(SceneObject& parent, Vec3 local) {
    SceneObject& marker = Child(parent, "CoinBonus", local);
    AddMesh(Child(marker, "Coin"), CoinMesh());
    auto& bob = marker.Add<FloatingFull>();
    bob.positionAmplitude = 0.12f;
    bob.rotateY = true;
    bob.rotationAmplitude = 20;
    marker.SetActive(false);
    return marker;
}

// --- tire tower ------------------------------------------------------------------------------------------------

// Racing tires: black rubber with a coloured band and a dark hole in the middle.
MeshRef TireMesh(Color band) {
    MeshBuilder b;
    b.SetColor(kRubber).Frustum({0, 0, 0}, kTireRadius * 0.92f, kTireRadius, kTireHeight * 0.5f, 14);
    b.Frustum({0, kTireHeight * 0.5f, 0}, kTireRadius, kTireRadius * 0.92f, kTireHeight * 0.5f - 0.02f, 14);
    b.SetColor(band).Cylinder({0, kTireHeight * 0.38f, 0}, kTireRadius * 1.01f, kTireHeight * 0.24f, 14);
    b.SetColor(Color::Rgb(0x14151A)).Cylinder({0, kTireHeight - 0.03f, 0}, kTireRadius * 0.45f, 0.02f, 10);
    b.SetColor(Color::Rgb(0x5A5E69)).Cylinder({0, kTireHeight - 0.05f, 0}, kTireRadius * 0.55f, 0.02f, 10);
    return b.Build();
}

const std::array<MeshRef, 3>& TireMeshes() {
    static const std::array<MeshRef, 3> meshes = {TireMesh(kRed), TireMesh(kWhite), TireMesh(kGold)};
    return meshes;
}

// A soft ring of light around a carried pickup.
MeshRef PickupGlowMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder b;
        b.SetSmooth(true).SetColor(Color{1.0f, 0.8f, 0.2f, 0.35f}).Sphere({0, 0, 0}, 1.0f, 1, {1.1f, 0.7f, 0.5f});
        return b.Build();
    }();
    return mesh;
}

void BuildTireTower(SceneObject& root) {
    root.SetLayer(kObstacleLayer);
    auto& tower = root.Add<TireTower>();
    SceneObject& stack = Child(root, "Tires");
    for (int i = 0; i < kMaxTires; ++i) {
        const float y = static_cast<float>(i) * kTireHeight;
        SceneObject& tire = Child(stack, "Tire" + std::to_string(i), {0, y, 0});
        tire.Tf().SetLocalEulerAngles({0, static_cast<float>(i) * 23.0f, 0});
        auto& mesh = AddMesh(tire, TireMeshes()[size_t(i) % 3]);
        mesh.shadow = i == 0;
        mesh.shadowRadius = kTireRadius * 1.1f;
        tower.tires.emplace_back(tire.Tf());
        tower.tirePosY.push_back(y);
        tower.hpTextPosY.push_back(y + kTireHeight + 0.75f);
    }
    tower.hpText = AddLabel(root, "HpText", {0, tower.hpTextPosY.back(), TireTower::kHpTextZ}, kHpFontSize);
    SceneObject& top = Child(root, "TopBonus", {0, tower.tirePosY.back() + TireTower::kBonusAboveTop, 0});
    tower.topBonus = top.Tf();
    SceneObject& glow = Child(top, "FxWeapon");
    AddMesh(glow, PickupGlowMesh(), Glow(), false);
    glow.SetActive(false);
    tower.fxWeapon = glow;
    tower.coinBonus = AddCoinMarker(root, {kTireRadius + 0.35f, 0.9f, -0.3f});
    tower.explodeSound = GameSounds::Burst();

    const float height = kTireHeight * kMaxTires;
    AddBody(root, {kTireRadius * 2, height, kTireRadius * 2}, {0, height / 2, 0});
    tower.left = AddSide(root, 1, kTireRadius);
    tower.right = AddSide(root, -1, kTireRadius);
    AddMover(root);
}

// --- barrel and barrier ----------------------------------------------------------------------------------------

constexpr float kDrumRadius = 0.58f;

// An oil drum on its side, ready to roll toward the squad: red with hazard bands and ribs.
MeshRef DrumMesh() {
    static const MeshRef mesh = [] {
        constexpr float radius = kDrumRadius, length = 1.5f;
        MeshBuilder b;
        b.SetTransform(Trs({0, 0, 0}, {0, 0, 90}));  // lying along x, so that it rolls about x
        b.SetColor(Color::Rgb(0xE23B3B)).Cylinder({0, -length / 2, 0}, radius, length, 14);
        b.SetColor(kGold);
        for (float at : {-0.42f, 0.3f}) b.Cylinder({0, at, 0}, radius * 1.03f, 0.12f, 14);
        b.SetColor(Color::Rgb(0xA82A2A));
        for (float at : {-0.08f, 0.08f}) b.Cylinder({0, at, 0}, radius * 1.02f, 0.04f, 14);
        b.SetColor(Color::Rgb(0x3B3F4A)).Cylinder({0, length / 2 - 0.01f, 0}, radius * 0.8f, 0.03f, 12);
        b.Cylinder({0, -length / 2 - 0.02f, 0}, radius * 0.8f, 0.03f, 12);
        b.SetColor(kWhite).Cylinder({0.22f, length / 2, 0.12f}, 0.07f, 0.05f, 6);
        return b.Build();
    }();
    return mesh;
}

void BuildBarrel(SceneObject& root) {
    root.SetLayer(kObstacleLayer);
    auto& barrel = root.Add<Barrel>();
    SceneObject& roll = Child(root, "BarrelVisual", {0, kDrumRadius, 0});
    auto& mesh = AddMesh(roll, DrumMesh());
    mesh.shadow = true;
    mesh.shadowRadius = 0.75f;
    barrel.barrelVisual = roll.Tf();
    barrel.rollRadius = kDrumRadius;
    barrel.hpText = AddLabel(root, "HpText", {0, 2.05f, -0.4f}, kHpFontSize);
    barrel.topBonus = Child(root, "TopBonus", {0, 1.85f, 0.35f}).Tf();
    barrel.coinBonus = AddCoinMarker(root, {1.1f, 1.35f, -0.3f});
    barrel.explodeSound = GameSounds::Burst();
    AddBody(root, {1.6f, kDrumRadius * 2, kDrumRadius * 2}, {0, kDrumRadius, 0});
    barrel.left = AddSide(root, 1, 0.8f);
    barrel.right = AddSide(root, -1, 0.8f);
    AddMover(root);
}

// A road barrier across the lane: red and white striped boards on two steel feet.
MeshRef BarrierMesh() {
    static const MeshRef mesh = [] {
        constexpr float width = 2.6f;
        constexpr int stripes = 7;
        MeshBuilder b;
        b.SetColor(Color::Rgb(0x6F7480));
        for (float x : {-width / 2 + 0.25f, width / 2 - 0.25f}) {
            b.Box({x, 0.45f, 0}, {0.12f, 0.9f, 0.12f});
            b.Box({x, 0.04f, 0}, {0.2f, 0.08f, 0.7f});
        }
        for (float y : {0.42f, 0.8f}) {
            for (int i = 0; i < stripes; ++i) {
                const float w = width / stripes;
                b.SetColor(i % 2 == 0 ? kRed : kWhite);
                b.RoundedBox({-width / 2 + w * (static_cast<float>(i) + 0.5f), y, -0.08f}, {w, 0.26f, 0.1f}, 0.02f);
            }
        }
        b.SetColor(Color::Rgb(0xFFB020)).Sphere({-width / 2 + 0.25f, 1.02f, -0.08f}, 0.1f, 1);
        b.Sphere({width / 2 - 0.25f, 1.02f, -0.08f}, 0.1f, 1);
        return b.Build();
    }();
    return mesh;
}

void BuildBarrier(SceneObject& root) {
    root.SetLayer(kObstacleLayer);
    auto& barrier = root.Add<Barrel>();
    SceneObject& boards = Child(root, "BarrierVisual");
    auto& mesh = AddMesh(boards, BarrierMesh());
    mesh.shadow = true;
    mesh.shadowRadius = 1.2f;
    barrier.barrelVisual = boards.Tf();
    barrier.rollRadius = 0;  // it slides, it does not roll
    barrier.hpText = AddLabel(root, "HpText", {0, 1.75f, -0.4f}, kHpFontSize);
    barrier.topBonus = Child(root, "TopBonus", {0, 1.75f, 0.35f}).Tf();
    barrier.coinBonus = AddCoinMarker(root, {1.0f, 1.45f, -0.4f});
    barrier.explodeSound = GameSounds::Burst();
    AddBody(root, {2.6f, 1.1f, 0.6f}, {0, 0.55f, 0});
    barrier.left = AddSide(root, 1, 1.3f);
    barrier.right = AddSide(root, -1, 1.3f);
    AddMover(root);
}

// --- containment pod -------------------------------------------------------------------------------------------

constexpr float kPodRadius = 0.85f;
constexpr float kPodHeight = 2.0f;
constexpr float kPodBase = 0.3f;

MeshRef PodBaseMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder b;
        b.SetColor(Color::Rgb(0x4A5060)).Frustum({0, 0, 0}, kPodRadius + 0.18f, kPodRadius + 0.08f, kPodBase, 14);
        b.SetColor(Color::Rgb(0x2F8CFF)).Cylinder({0, kPodBase - 0.06f, 0}, kPodRadius + 0.1f, 0.05f, 14);
        b.SetColor(Color::Rgb(0x4A5060)).Frustum({0, kPodBase + kPodHeight, 0}, kPodRadius + 0.08f, 0.45f, 0.3f, 14);
        b.SetColor(Color::Rgb(0x7CFF4F)).Sphere({0, kPodBase + kPodHeight + 0.35f, 0}, 0.14f, 1);
        return b.Build();
    }();
    return mesh;
}

MeshRef GlassMesh(bool broken) {
    MeshBuilder b;
    b.SetSmooth(true).SetColor(kGlass);
    if (!broken) {
        b.Cylinder({0, kPodBase, 0}, kPodRadius, kPodHeight, 16);
        return b.Build();
    }
    // The lower part stands with jagged teeth; a few shards hang from the top.
    b.Cylinder({0, kPodBase, 0}, kPodRadius, kPodHeight * 0.3f, 16);
    b.SetSmooth(false);
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * 0.6283f;
        const Vec3 at(std::cos(angle) * kPodRadius, kPodBase + kPodHeight * 0.3f, std::sin(angle) * kPodRadius);
        b.SetTransform(Trs(at, {0, -glm::degrees(angle), 0}));
        b.Cone({0, 0, 0}, 0.2f, 0.25f + 0.3f * static_cast<float>(i % 3), 3);
        b.SetTransform(Trs(at + Vec3(0, kPodHeight * 0.7f, 0), {180, -glm::degrees(angle), 0}));
        b.Cone({0, 0, 0}, 0.16f, 0.2f + 0.15f * static_cast<float>((i + 1) % 3), 3);
    }
    return b.Build();
}

constexpr float kBubblesWidth = kPodRadius * 1.5f;  // metres
constexpr float kBubblesHeight = kPodHeight - 0.25f;
constexpr int kBubblesPixelsWide = 64;
// One repeat of the pattern covers the whole column, its pixels square in the world.
constexpr int kBubblesRepeatPixels = static_cast<int>(kBubblesPixelsWide * kBubblesHeight / kBubblesWidth);

// How much of a bubble covers a point `along` its radius (1 on the rim): a faint inside, a bright rim, a soft edge.
float BubbleCover(float along) {
    if (along >= 1.15f) return 0;
    return std::min(0.3f + 0.75f * along * along, 1.0f) * std::min((1.15f - along) * 6.0f, 1.0f);
}

// Rings of light with a bright fleck, scattered so that the pattern joins its own top to its bottom. The picture
// holds two repeats, one above the other, since the pod scrolls a window of one down it.
TextureRef BubblesTexture() {
    static const TextureRef texture = [] {
        struct Bubble {
            float x, y, radius;  // pixels, within one repeat
        };
        std::vector<Bubble> bubbles;
        for (int i = 0; i < 24; ++i) {
            const float t = static_cast<float>(i);
            const auto spread = [t](float step) { return std::fmod(t * step + 0.5f, 1.0f); };  // low-discrepancy
            bubbles.push_back({8 + spread(0.618034f) * (kBubblesPixelsWide - 16.0f),
                               spread(0.754878f) * static_cast<float>(kBubblesRepeatPixels),
                               3.0f + 4.0f * spread(0.569840f)});
        }
        const auto repeat = static_cast<float>(kBubblesRepeatPixels);
        const auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255); };
        Image image(kBubblesPixelsWide, kBubblesRepeatPixels * 2);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const Vec2 at(static_cast<float>(x) + 0.5f, static_cast<float>(y % kBubblesRepeatPixels) + 0.5f);
                float cover = 0, fleck = 0;
                for (const Bubble& b : bubbles) {
                    const float dy = std::abs(at.y - b.y);
                    const Vec2 d = Vec2(at.x - b.x, std::min(dy, repeat - dy)) / b.radius;  // wraps top to bottom
                    cover = std::max(cover, BubbleCover(glm::length(d)));
                    fleck = std::max(fleck, 1.0f - glm::length(d + Vec2(0.4f, 0.4f)) / 0.3f);
                }
                fleck = std::clamp(fleck, 0.0f, 1.0f);
                image.At(x, y) = {channel(0.45f + 0.55f * fleck), channel(0.8f + 0.2f * fleck), 255,
                                  channel(std::max(cover, fleck))};
            }
        }
        return TextureRef(Texture::FromImage(std::move(image)));
    }();
    return texture;
}

// Three soldiers waiting to join, small enough to stand in the pod.
void AddCaptives(SceneObject& pod) {
    static const MeshRef figure = BuildFarFigure(
        FigureLook{.suit = Color::Rgb(0x2F8CFF), .hat = Color::Rgb(0x1D4E9E), .helmet = true, .weapon = false});
    const Vec3 places[] = {{0, kPodBase, 0.15f}, {-0.38f, kPodBase, -0.15f}, {0.38f, kPodBase, -0.1f}};
    for (size_t i = 0; i < std::size(places); ++i) {
        SceneObject& captive = Child(pod, "Captive" + std::to_string(i), places[i]);
        captive.Tf().SetLocalScale(Vec3(1.15f));
        captive.Tf().SetLocalEulerAngles({0, 180 + 20.0f * static_cast<float>(i), 0});
        AddMesh(captive, figure);
    }
}

void BuildContainmentPod(SceneObject& root) {
    root.SetLayer(kObstacleLayer);
    auto& pod = root.Add<ContainmentPod>();
    auto& base = AddMesh(Child(root, "Base"), PodBaseMesh());
    base.shadow = true;
    base.shadowRadius = kPodRadius * 1.3f;
    AddCaptives(root);
    // Ahead of the captives, so that they are seen through the bubbles.
    auto& bubbles = Child(root, "Bubbles", {0, kPodBase + 0.12f, -kPodRadius * 0.45f}).Add<SpriteRenderer>();
    bubbles.texture = BubblesTexture();
    bubbles.uv = {0, 0, 1, 0.5f};
    bubbles.size = {kBubblesWidth, kBubblesHeight};
    bubbles.pivot = {0.5f, 0};
    pod.bubbleRenderer = bubbles;
    SceneObject& intact = Child(root, "IntactGlass");
    AddMesh(intact, GlassMesh(false), Glass(), false);
    pod.intactGlass = intact;
    SceneObject& broken = Child(root, "BrokenGlass");
    AddMesh(broken, GlassMesh(true), Glass(), false);
    broken.SetActive(false);
    pod.brokenGlass = broken;
    pod.effectOffset = {0, kPodBase + kPodHeight / 2, 0};
    pod.hpText = AddLabel(root, "HpText", {0, kPodBase + kPodHeight + 1.15f, -0.6f}, kHpFontSize);
    pod.rewardText = AddLabel(root, "RewardText", {0, kPodBase + kPodHeight * 0.55f, -kPodRadius - 0.2f}, 0.9f,
                              Color::Rgb(0x3DCB5B));
    pod.explode50Sound = GameSounds::PodCrack();
    pod.explode100Sound = GameSounds::PodBurst();
    AddBody(root, {kPodRadius * 2, kPodBase + kPodHeight, kPodRadius * 2}, {0, (kPodBase + kPodHeight) / 2, 0});
    pod.left = AddSide(root, 1, kPodRadius);
    pod.right = AddSide(root, -1, kPodRadius);
    AddMover(root);
}

// --- coin label and weapon pickup ------------------------------------------------------------------------------

void BuildCoinObject(SceneObject& root) {
    auto& coin = root.Add<Coin>();
    coin.valueText = AddLabel(root, "Value", {0.25f, 0, 0}, 0.9f, kGold);
    SceneObject& icon = Child(root, "Icon", {-0.55f, 0.05f, 0});
    icon.Tf().SetLocalScale(Vec3(0.8f));
    AddMesh(icon, CoinMesh());
}

constexpr float kPickupRadius = 0.75f;  // metres from the middle of every pickup model to its far end

// A held weapon laid on its side, barrel to the right, every one made as long, big enough to read on top of an
// obstacle.
MeshRef PickupWeaponMesh(int weapon) {
    const MeshRef held = BuildHeldWeapon(weapon, WeaponTracerColor(weapon));
    const Bounds bounds = held->LocalBounds();
    const float scale = kPickupRadius / std::max(bounds.radius, 0.01f);
    MeshBuilder b;
    b.Merge(*held, Trs({0, 0, 0}, {0, -20, 90}, Vec3(scale)) * glm::translate(Mat4(1.0f), -bounds.center), {}, false);
    return b.Build();
}

// The glow of the weapon's shot behind the model, so that a pickup reads as something to catch.
MeshRef PickupHaloMesh(int weapon) {
    const Color tracer = WeaponTracerColor(weapon);
    MeshBuilder b;
    b.SetSmooth(true)
        .SetColor({tracer.r, tracer.g, tracer.b, 0.5f})
        .Sphere({0, 0, 0.2f}, kPickupRadius, 1, {1.2f, 0.8f, 0.3f});
    return b.Build();
}

void BuildWeaponBonus(SceneObject& root) {
    auto& pickup = root.Add<WeaponBonus>();
    SceneObject& spin = Child(root, "Models");
    auto& bob = spin.Add<FloatingFull>();
    bob.positionAmplitude = 0.15f;
    bob.rotateY = true;
    bob.rotationAmplitude = 25;
    for (int i = 0; i < kWeaponCount; ++i) {
        SceneObject& model = Child(spin, "Weapon" + std::to_string(i));
        AddMesh(model, PickupWeaponMesh(i));
        AddMesh(Child(model, "Halo"), PickupHaloMesh(i), Glow(), false);
        model.SetActive(i == 0);
        pickup.allWeapons.emplace_back(model);
    }
    TextMesh& level = AddLabel(root, "Level", {0, 0.9f, 0}, 0.55f, kGold);
    level.Owner().SetActive(false);
    pickup.endlessWeaponLevelText = level;
}

// --- breaks and bursts ----------------------------------------------------------------------------------------

using namespace effects;

void BuildTireExplode(SceneObject& root) {
    Spray rubber = Sparks(Color::Rgb(0x2B2B33), 8, 0.38f, 1.1f);
    rubber.from = Color::Rgb(0x3A3A44);
    rubber.gravity = {0, -16, 0};
    rubber.drag = 0.6f;
    rubber.spin = ParticleRange(-400, 400);
    rubber.sizeOverLife = {};
    rubber.fadeFrom = 0.8f;
    Spray dust = Sparks(Color::Rgb(0xB8B0A0), 1.5f, 0.8f, 0.8f);
    dust.gravity = {0, 1, 0};
    dust.from = WithAlpha(Color::Rgb(0xD8D0C0), 0.7f);
    dust.sizeOverLife = Curve::Linear(0, 0.5f, 1, 1.5f);
    BuildEffect(root, 1.5f,
                {{Once(Flash(Color::Rgb(0xFF9A2E), 2.2f, 0.2f), 1), BlendMode::Alpha},
                 {Once(rubber, 14), BlendMode::Alpha},
                 {Once(dust, 6), BlendMode::Alpha}});
}

// Glass shards for the containment pods: a crack at half their hit points, a shatter at none.
Spray Shards(float speed, float size) {
    Spray shards = Sparks(Color::Rgb(0x8FE8FF), speed, size, 0.8f);
    shards.from = Color::Rgb(0xE8FBFF);
    shards.gravity = {0, -14, 0};
    shards.drag = 0.8f;
    shards.spin = ParticleRange(-600, 600);
    shards.sizeOverLife = {};
    return shards;
}

void BuildPodHaft(SceneObject& root) {
    BuildEffect(root, 1.2f,
                {{Once(Shards(4, 0.14f), 12), BlendMode::Alpha},
                 {Once(Flash(Color::Rgb(0x8FE8FF), 1.0f), 1), BlendMode::Alpha}});
}

void BuildPodFull(SceneObject& root) {
    Spray ring = Sparks(Color::Rgb(0xF4F7FF), 5, 0.25f, 0.4f);
    ring.gravity = {0, 0, 0};
    ring.drag = 3;
    BuildEffect(root, 1.5f,
                {{Once(Shards(7, 0.2f), 30), BlendMode::Alpha},
                 {Once(Flash(Color::Rgb(0x8FE8FF), 2.4f, 0.22f), 1), BlendMode::Alpha},
                 {Once(ring, 16), BlendMode::Alpha}});
}

struct ObstacleTemplate {
    ObjectKey key;
    void (*build)(SceneObject&);
    int initAmount;
};

constexpr ObstacleTemplate kTemplates[] = {
    {ObjectKey::TireTower, BuildTireTower, 6},
    {ObjectKey::Barrel, BuildBarrel, 6},
    {ObjectKey::CoinObject, BuildCoinObject, 16},
    {ObjectKey::WeaponBonus, BuildWeaponBonus, 4},
    {ObjectKey::ContainmentPod, BuildContainmentPod, 3},
    {ObjectKey::Barrier, BuildBarrier, 4},
    {ObjectKey::TireExplode, BuildTireExplode, 6},
    {ObjectKey::PodHaft, BuildPodHaft, 3},
    {ObjectKey::PodFull, BuildPodFull, 3},
};

}  // namespace

void RegisterObstacleTemplates() {
    for (const ObstacleTemplate& entry : kTemplates)
        Templates::Register(std::string(ObjectKeyName(entry.key)), entry.build);
    PoolManager::SetPooledType<TireTower>(ObjectKey::TireTower);
    PoolManager::SetPooledType<Barrel>(ObjectKey::Barrel);
    PoolManager::SetPooledType<Barrel>(ObjectKey::Barrier);
    PoolManager::SetPooledType<Coin>(ObjectKey::CoinObject);
    PoolManager::SetPooledType<WeaponBonus>(ObjectKey::WeaponBonus);
    PoolManager::SetPooledType<ContainmentPod>(ObjectKey::ContainmentPod);
    for (ObjectKey effect : {ObjectKey::TireExplode, ObjectKey::PodHaft, ObjectKey::PodFull})
        PoolManager::SetPooledType<ParticleAutoDisable>(effect);
}

std::vector<PoolData> ObstaclePoolRows() {
    std::vector<PoolData> rows;
    for (const ObstacleTemplate& entry : kTemplates)
        rows.push_back({entry.key, std::string(ObjectKeyName(entry.key)), entry.initAmount, true});
    return rows;
}

}  // namespace lf
