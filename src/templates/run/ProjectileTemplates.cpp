// The projectile, its bursts and the pooled one-shot effects, as an editor would have made them. Each weapon has
// its own tracer colour, glow shape and burst; all of them are bright, chunky and read at a glance from the camera
// high behind the squad.
#include "templates/run/ProjectileTemplates.h"

#include "templates/run/EffectSprays.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/data/Assets.h"
#include "engine/physics/Body.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Trail.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolManager.h"
#include "run/effects/MuzzleFlashes.h"
#include "run/effects/ParticleAutoDisable.h"
#include "run/projectiles/Projectile.h"
#include "run/projectiles/ProjectileDamage.h"
#include "run/projectiles/ProjectileExplodeManager.h"
#include "run/projectiles/ProjectileLayers.h"

namespace lf {
namespace {

constexpr int kWeaponCount = 8;

// Yellow pellet, orange slug, green twin shot, cyan bolt, red rocket, violet plasma, pink star, white-gold disc.
constexpr std::array<uint32_t, kWeaponCount> kTracerColors = {0xFFD23F, 0xFF8A2B, 0x7CFF4F, 0x3FE0FF,
                                                              0xFF4D5A, 0xB070FF, 0xFF5FD0, 0xFFF3A0};

constexpr float kShotRadius = 0.15f;    // metres; the shot's own trigger, for lane objects that feel it
constexpr float kTracerLength = 0.11f;  // seconds a trail point lives: about 2.7 m behind a shot at 25 m/s
constexpr float kTracerWidth = 0.2f;    // metres at the head
constexpr float kGlowScale = 1.3f;

Color Tracer(int weapon) { return Color::Rgb(kTracerColors[size_t(weapon)]); }

using namespace effects;

// --- Glows ---------------------------------------------------------------------------------------------------

MaterialRef GlowMaterial(BlendMode blend) {
    auto material = std::make_shared<Material>();
    material->lit = false;
    material->blend = blend;
    material->emission = 0.1f;  // unlit already shows the colour as it is; a touch more makes it glow
    material->queue = blend == BlendMode::Opaque ? 0 : 10;
    return material;
}

const MaterialRef& CoreMaterial() {
    static const MaterialRef material = GlowMaterial(BlendMode::Opaque);
    return material;
}

const MaterialRef& HaloMaterial() {
    static const MaterialRef material = GlowMaterial(BlendMode::Alpha);
    return material;
}

// Lays the builder's round shapes (which stand along y) along the shot's flight, +z.
constexpr Vec3 kAlongFlight{90, 0, 0};

// The hot core of each weapon's shot, nearly white in the middle so that it reads as light.
MeshRef BuildCore(int weapon) {
    const Color tint = Tracer(weapon);
    const Color hot = Mix(tint, Color::Rgb(0xFFFFFF), 0.2f);
    MeshBuilder b;
    b.SetSmooth(true).SetColor(hot);
    switch (weapon) {
        case 0:  // pellet
            b.Sphere({0, 0, 0}, 0.1f, 1);
            break;
        case 1:  // stubby slug
            b.SetTransform(Trs({0, 0, 0}, kAlongFlight)).Capsule({0, -0.2f, 0}, 0.08f, 0.4f, 8);
            break;
        case 2:  // twin shot
            b.Sphere({-0.09f, 0, 0}, 0.075f, 1);
            b.Sphere({0.09f, 0, 0.06f}, 0.075f, 1);
            break;
        case 3:  // long thin bolt
            b.SetTransform(Trs({0, 0, 0}, kAlongFlight)).Capsule({0, -0.4f, 0}, 0.05f, 0.8f, 8);
            break;
        case 4:  // rocket: body, nose, fins and a flame at the tail
            b.SetTransform(Trs({0, 0, 0}, kAlongFlight));
            b.SetColor(Color::Rgb(0xF4F7FF)).Cylinder({0, -0.18f, 0}, 0.075f, 0.28f, 8);
            b.SetColor(tint).Cone({0, 0.1f, 0}, 0.075f, 0.16f, 8);
            b.SetSmooth(false).Box({0, -0.15f, 0}, {0.26f, 0.08f, 0.02f});
            b.Box({0, -0.15f, 0}, {0.02f, 0.08f, 0.26f});
            b.SetSmooth(true).SetColor(Color::Rgb(0xFFE9A0)).Sphere({0, -0.24f, 0}, 0.07f, 1, {1, 1.6f, 1});
            break;
        case 5:  // plasma ball
            b.Sphere({0, 0, 0}, 0.16f, 2);
            break;
        case 6:  // star: three spikes through a small core
            b.Sphere({0, 0, 0}, 0.08f, 1);
            b.SetSmooth(false);
            b.SetTransform(Trs({0, 0, 0}, {0, 0, 0})).Box({0, 0, 0}, {0.34f, 0.05f, 0.05f});
            b.SetTransform(Trs({0, 0, 0}, {0, 0, 60})).Box({0, 0, 0}, {0.34f, 0.05f, 0.05f});
            b.SetTransform(Trs({0, 0, 0}, {0, 0, -60})).Box({0, 0, 0}, {0.34f, 0.05f, 0.05f});
            break;
        default:  // energy disc facing the way it flies
            b.SetTransform(Trs({0, 0, 0}, kAlongFlight)).Cylinder({0, -0.03f, 0}, 0.2f, 0.06f, 12);
            b.SetTransform(Mat4(1.0f)).SetColor(Color::Rgb(0xFFFFFF)).Sphere({0, 0, 0}, 0.09f, 1);
            break;
    }
    return b.Build();
}

// The soft light around the core, stretched along the flight for the faster weapons.
MeshRef BuildHalo(int weapon) {
    constexpr std::array<float, kWeaponCount> radius = {0.22f, 0.2f, 0.24f, 0.14f, 0.2f, 0.34f, 0.26f, 0.3f};
    constexpr std::array<float, kWeaponCount> stretch = {1.2f, 1.7f, 1.2f, 3.4f, 1.6f, 1.0f, 1.0f, 0.8f};
    MeshBuilder b;
    b.SetSmooth(true).SetColor(WithAlpha(Tracer(weapon), 0.45f));
    b.Sphere({0, 0, 0}, radius[size_t(weapon)], 1, {1, 1, stretch[size_t(weapon)]});
    return b.Build();
}

struct GlowMeshes {
    std::array<MeshRef, kWeaponCount> cores, halos;
};

const GlowMeshes& Glows() {
    static const GlowMeshes meshes = [] {
        GlowMeshes built;
        for (int i = 0; i < kWeaponCount; ++i) {
            built.cores[size_t(i)] = BuildCore(i);
            built.halos[size_t(i)] = BuildHalo(i);
        }
        return built;
    }();
    return meshes;
}

// What some weapons leave behind besides the tracer in the theme's colour: the rail rifle a long thin beam, the
// rocket a widening plume of smoke, the plasma rifle a broad haze, the star blaster a fine pink ribbon.
struct WakeLook {
    float life = 0;  // seconds a point lives; 0 for no wake
    float width = 0;
    Color color;
    Curve widthAlong = Curve::Linear(0, 1, 1, 0.2f);  // from the head to the tail
};

WakeLook WakeOf(int weapon) {
    const Color c = Tracer(weapon);
    switch (weapon) {
        case 3:
            return {0.24f, 0.06f, WithAlpha(Mix(c, Color::Rgb(0xFFFFFF), 0.6f), 0.9f), Curve::Linear(0, 1, 1, 0.5f)};
        case 4:
            return {0.3f, 0.3f, Color::Rgb(0xB4BAC6, 0.6f), Curve::Linear(0, 0.35f, 1, 1.2f)};
        case 5:
            return {0.08f, 0.5f, WithAlpha(c, 0.35f)};
        case 6:
            return {0.18f, 0.05f, WithAlpha(Mix(c, Color::Rgb(0xFFFFFF), 0.3f), 0.8f)};
        default:
            return {};
    }
}

constexpr int kWakePoints = 24;

void AddWake(SceneObject& glow, int weapon) {
    const WakeLook look = WakeOf(weapon);
    if (look.life <= 0) return;
    auto& wake = glow.Add<Trail>(kWakePoints);
    wake.SetLifeTime(look.life);
    wake.SetMinVertexDistance(0.2f);
    wake.SetWidthMultiplier(look.width);
    wake.SetWidthCurve(look.widthAlong);
    wake.SetStartColor(look.color);
    wake.SetEndColor(WithAlpha(look.color, 0));
    auto& drawing = glow.Add<TrailRenderer>();
    drawing.blend = BlendMode::Alpha;
    drawing.points.reserve(kWakePoints);  // so that a shot's first flight with this weapon allocates nothing
}

SceneObject& AddGlow(Transform& parent, int weapon) {
    SceneObject& glow = SceneObject::Create("Glow" + std::to_string(weapon), &parent);
    auto& core = glow.Add<MeshRenderer>();
    core.mesh = Glows().cores[size_t(weapon)];
    core.material = CoreMaterial();
    core.outline = true;  // a dark rim keeps the shot readable on a bright track
    SceneObject& halo = SceneObject::Create("Halo", &glow.Tf());
    auto& light = halo.Add<MeshRenderer>();
    light.mesh = Glows().halos[size_t(weapon)];
    light.material = HaloMaterial();
    glow.Tf().SetLocalScale(Vec3(kGlowScale));
    AddWake(glow, weapon);
    glow.SetActive(false);  // the launch shows the weapon's own
    return glow;
}

void BuildProjectile(SceneObject& root) {
    root.SetTag("Projectile");
    root.SetLayer(kProjectileLayer);
    auto& damage = root.Add<ProjectileDamage>();
    auto& collider = root.Add<SphereCollider>();
    collider.SetRadius(kShotRadius);
    collider.SetTrigger(true);
    root.Add<Body>();  // so that lane objects' triggers, which move with no body, feel the shot
    auto& trail = root.Add<Trail>(24);
    trail.SetLifeTime(kTracerLength);
    trail.SetMinVertexDistance(0.15f);
    trail.SetWidthMultiplier(kTracerWidth);
    trail.SetWidthCurve(Curve::Linear(0, 1, 1, 0.15f));
    trail.SetStartColor(Tracer(0));
    trail.SetEndColor(WithAlpha(Tracer(0), 0));
    trail.SetEmitting(false);
    root.Add<TrailRenderer>().blend = BlendMode::Alpha;
    auto& projectile = root.Add<Projectile>();
    projectile.damage = damage;
    projectile.trail = trail;
    for (int i = 0; i < kWeaponCount; ++i) projectile.glows.emplace_back(AddGlow(root.Tf(), i));
}

// --- Bursts --------------------------------------------------------------------------------------------------

struct BurstPart {
    Spray spray;
    int count;
    float delay;
    BlendMode blend = BlendMode::Alpha;
};

std::vector<BurstPart> BurstOf(int weapon) {
    const Color c = Tracer(weapon);
    const Color white = Color::Rgb(0xFFFFFF);
    switch (weapon) {
        case 0:
            return {{Flash(c, 0.9f), 1, 0}, {Sparks(c, 5, 0.16f), 8, 0}};
        case 1:
            return {{Flash(c, 0.8f, 0.1f), 1, 0}, {Sparks(c, 7, 0.12f, 0.25f), 12, 0}};
        case 2: {  // green goo that splats and drips
            Spray goo = Sparks(c, 3.5f, 0.26f, 0.55f);
            goo.gravity = {0, -14, 0};
            goo.drag = 1;
            return {{Flash(c, 0.8f), 1, 0}, {goo, 7, 0}};
        }
        case 3:  // a sharp double pop with needle sparks
            return {{Flash(c, 0.6f, 0.08f), 1, 0},
                    {Sparks(c, 10, 0.09f, 0.22f), 14, 0},
                    {Flash(Mix(c, white, 0.5f), 0.9f, 0.1f), 1, 0.06f}};
        case 4: {  // rocket: fireball, sparks, then a grey puff of smoke
            Spray smoke = Sparks(Color::Rgb(0x7A7F8C), 1.2f, 0.55f, 0.6f);
            smoke.gravity = {0, 1.5f, 0};
            smoke.from = WithAlpha(Color::Rgb(0x9AA0AC), 0.8f);
            smoke.to = WithAlpha(Color::Rgb(0x5C6270), 0.7f);
            smoke.sizeOverLife = Curve::Linear(0, 0.6f, 1, 1.6f);
            smoke.fadeFrom = 0.2f;
            return {{Flash(Color::Rgb(0xFFB030), 1.5f, 0.18f), 1, 0},
                    {Sparks(c, 7, 0.18f, 0.4f), 16, 0},
                    {smoke, 5, 0.08f, BlendMode::Alpha}};
        }
        case 5: {  // plasma: a soft flash, then a ring of motes that drifts out
            Spray ring = Sparks(c, 3, 0.2f, 0.45f);
            ring.gravity = {0, 0, 0};
            ring.drag = 3;
            return {{Flash(c, 1.3f, 0.2f), 1, 0}, {ring, 14, 0.06f}};
        }
        case 6: {  // pink star: spinning glints and a late sparkle
            Spray glints = Sparks(c, 5, 0.22f, 0.4f);
            glints.spin = ParticleRange(-720, 720);
            Spray sparkle = Sparks(Mix(c, white, 0.6f), 2, 0.12f, 0.3f);
            return {{Flash(c, 0.9f), 1, 0}, {glints, 10, 0}, {sparkle, 8, 0.1f}};
        }
        default:  // white-gold: the biggest burst, with a second flash
            return {{Flash(c, 1.6f, 0.16f), 1, 0},
                    {Sparks(c, 8, 0.2f, 0.45f), 20, 0},
                    {Flash(white, 1.0f, 0.12f), 1, 0.1f}};
    }
}

void BuildExplosions(SceneObject& root) {
    auto& manager = root.Add<ProjectileExplodeManager>();
    const Color plain = Color::Rgb(0xFFE7A3);
    manager.emitters = {
        {AddSprayChild(root.Tf(), "DefaultFlash", Flash(plain, 0.9f)), 1, 0},
        {AddSprayChild(root.Tf(), "DefaultSparks", Sparks(plain, 5, 0.15f)), 8, 0},
    };
    for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
        ExplosionGroup group{weapon, {}};
        int part = 0;
        for (const BurstPart& piece : BurstOf(weapon)) {
            const std::string name = "Weapon" + std::to_string(weapon) + "." + std::to_string(part++);
            ParticleSystem& system = AddSpray(SceneObject::Create(name, &root.Tf()), piece.spray, piece.blend);
            group.emitters.push_back({system, piece.count, piece.delay});
        }
        manager.explosionGroups.push_back(std::move(group));
    }
}

// --- Muzzle flashes ------------------------------------------------------------------------------------------

struct FlashPart {
    Spray spray;
    int count;
    float cone = 0;  // degrees around the shot's flight that the part flies out in; 0 for every way
};

// A flash that leaves its muzzle along the shot; small beside the burst, as it shows on every shot.
Spray MuzzleFlash(Color color, float size, float life = 0.06f) {
    Spray spray = Flash(color, size, life);
    spray.cap = 96;
    return spray;
}

Spray MuzzleSparks(Color color, float speed, float size, float life) {
    Spray spray = Sparks(color, speed, size, life);
    spray.cap = 256;
    spray.gravity = {0, -4, 0};
    return spray;
}

std::vector<FlashPart> MuzzleOf(int weapon) {
    const Color c = Tracer(weapon);
    const Color white = Color::Rgb(0xFFFFFF);
    switch (weapon) {
        case 0:  // a small yellow pop
            return {{MuzzleFlash(c, 0.32f), 1}, {MuzzleSparks(c, 5, 0.06f, 0.08f), 2, 15}};
        case 1:  // a wide orange blast with pellets of light fanning out
            return {{MuzzleFlash(c, 0.5f, 0.08f), 1}, {MuzzleSparks(c, 8, 0.07f, 0.1f), 6, 30}};
        case 2: {  // two green puffs, one beside each barrel
            Spray puffs = MuzzleFlash(c, 0.26f);
            puffs.radius = 0.12f;
            return {{puffs, 2}, {MuzzleSparks(c, 3, 0.08f, 0.12f), 2, 40}};
        }
        case 3: {  // a thin cyan flash and needles straight ahead
            Spray needles = MuzzleSparks(Mix(c, white, 0.4f), 16, 0.05f, 0.07f);
            needles.gravity = {0, 0, 0};
            return {{MuzzleFlash(c, 0.24f, 0.05f), 1}, {needles, 4, 4}};
        }
        case 4: {  // orange fire out of the tube and a puff of grey smoke that hangs
            Spray smoke = Sparks(Color::Rgb(0x9AA0AC), 0.8f, 0.22f, 0.5f);
            smoke.cap = 256;
            smoke.gravity = {0, 1, 0};
            smoke.from = WithAlpha(Color::Rgb(0xB4BAC6), 0.7f);
            smoke.to = WithAlpha(Color::Rgb(0x7A808C), 0.6f);
            smoke.sizeOverLife = Curve::Linear(0, 0.7f, 1, 1.8f);
            smoke.fadeFrom = 0.2f;
            return {{MuzzleFlash(Color::Rgb(0xFFB030), 0.55f, 0.08f), 1}, {smoke, 2, 60}};
        }
        case 5: {  // a violet glow that swells and lingers
            Spray glow = MuzzleFlash(c, 0.5f, 0.12f);
            glow.sizeOverLife = Curve::Linear(0, 0.4f, 1, 1.2f);
            return {{glow, 1}, {MuzzleSparks(Mix(c, white, 0.3f), 2, 0.06f, 0.18f), 3, 90}};
        }
        case 6: {  // a pink flash and spinning glints
            Spray glints = MuzzleSparks(Mix(c, white, 0.4f), 3.5f, 0.09f, 0.16f);
            glints.spin = ParticleRange(-720, 720);
            return {{MuzzleFlash(c, 0.34f), 1}, {glints, 3, 50}};
        }
        default: {  // a white-gold flash and brass cases thrown out and falling
            Spray cases = Sparks(Color::Rgb(0xE0A030), 2.5f, 0.06f, 0.35f);
            cases.cap = 256;
            cases.gravity = {0, -14, 0};
            cases.drag = 0.5f;
            cases.fadeFrom = 0.8f;
            cases.sizeOverLife = Curve::Linear(0, 1, 1, 1);
            return {{MuzzleFlash(c, 0.36f, 0.05f), 1}, {cases, 1, 70}};
        }
    }
}

ParticleSystem& AddMuzzlePart(Transform& parent, const std::string& name, const FlashPart& part) {
    ParticleSystem& system = AddSpray(SceneObject::Create(name, &parent), part.spray);
    if (part.cone > 0) {
        ParticleSystem::Settings settings = system.GetSettings();
        settings.shape = ParticleShape::Cone;
        settings.angle = part.cone;
        settings.radius = 0.03f;
        system.SetSettings(std::move(settings));
    }
    return system;
}

}  // namespace

MuzzleFlashes& BuildMuzzleFlashes(Transform& parent) {
    // The flashes are made with the squad, before a run's first draws: seeded apart from the world, they leave
    // its course as it was.
    constexpr uint64_t kMuzzleSeed = 0x6D757A7A6C65;
    SceneObject& root = SceneObject::Create("MuzzleFlashes", &parent);
    auto& flashes = root.Add<MuzzleFlashes>();
    for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
        std::vector<MuzzleFlashes::Emitter>& emitters = flashes.byWeapon.emplace_back();
        int part = 0;
        for (const FlashPart& piece : MuzzleOf(weapon)) {
            const std::string name = "Weapon" + std::to_string(weapon) + "." + std::to_string(part++);
            ParticleSystem& system = AddMuzzlePart(root.Tf(), name, piece);
            system.Seed(kMuzzleSeed + static_cast<uint64_t>(weapon * 8 + part));
            emitters.push_back({system, piece.count});
        }
    }
    return flashes;
}

namespace {

// --- Pooled one-shot effects ---------------------------------------------------------------------------------

void BuildProjectileDestroy(SceneObject& root) {
    const Color c = Color::Rgb(0xFFE7A3);
    BuildEffect(root, 1.0f,
                {{Once(Flash(c, 1.0f), 1), BlendMode::Alpha}, {Once(Sparks(c, 4, 0.18f), 10), BlendMode::Alpha}});
}

void BuildRemovePlayerEffect(SceneObject& root) {
    Spray puff = Sparks(Color::Rgb(0x2F8CFF), 2.5f, 0.5f, 0.6f);
    puff.gravity = {0, 4, 0};  // rises out of the squad, so that it shows above the soldiers
    puff.from = WithAlpha(Color::Rgb(0xF4F7FF), 0.95f);
    puff.to = WithAlpha(Color::Rgb(0x8CC4FF), 0.9f);
    puff.sizeOverLife = Curve::Linear(0, 0.6f, 1, 1.4f);
    Spray stars = Sparks(Color::Rgb(0xFFC233), 3.5f, 0.16f, 0.45f);
    stars.spin = ParticleRange(-540, 540);
    BuildEffect(root, 1.0f, {{Once(puff, 8), BlendMode::Alpha}, {Once(stars, 6), BlendMode::Alpha}});
}

struct EffectTemplate {
    ObjectKey key;
    void (*build)(SceneObject&);
    int initAmount;
};

constexpr EffectTemplate kEffects[] = {
    {ObjectKey::ProjectileDestroy, BuildProjectileDestroy, 10},
    {ObjectKey::RemovePlayerEffect, BuildRemovePlayerEffect, 10},
};

constexpr int kProjectilePoolSize = 200;

}  // namespace

Color WeaponTracerColor(int weaponIndex) { return Tracer(std::clamp(weaponIndex, 0, kWeaponCount - 1)); }

void RegisterProjectileTemplates() {
    Templates::Register(kProjectileTemplate, BuildProjectile);
    Templates::Register(kProjectileExplosionsTemplate, BuildExplosions);
    for (const EffectTemplate& effect : kEffects) {
        Templates::Register(std::string(ObjectKeyName(effect.key)), effect.build);
        PoolManager::SetPooledType<ParticleAutoDisable>(effect.key);
    }
    PoolManager::SetPooledType<Projectile>(ObjectKey::Projectile);
}

std::vector<PoolData> ProjectilePoolRows() {
    std::vector<PoolData> rows = {{ObjectKey::Projectile, kProjectileTemplate, kProjectilePoolSize, true}};
    for (const EffectTemplate& effect : kEffects)
        rows.push_back({effect.key, std::string(ObjectKeyName(effect.key)), effect.initAmount, true});
    return rows;
}

}  // namespace lf
