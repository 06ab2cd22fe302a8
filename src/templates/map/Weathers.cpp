/*
 * Turns a WeatherKind into a particle object that is ready to be switched on. Look picks the
 * settings, blend and height for the kind, starting from the shared settings that Base fills in,
 * and BuildWeather makes the object from them. Particles start at rest inside a box over the
 * track, so the pull set as gravity for each kind is what makes them fall, drift or rise. Nothing
 * is shared between calls, so two backgrounds with the same weather get an object each.
 */
#include "templates/map/Weathers.h"

#include "engine/render/ParticleRenderer.h"
#include "engine/scene/SceneObject.h"

namespace lf {
namespace {

// Particles appear over the track from just ahead of the squad to where the fog closes in.
constexpr Vec3 kCentre{0, 6, 18};
// Taken as full extents around kCentre, the box runs from z = 18 - 16 = 2 to 18 + 16 = 34.
constexpr Vec3 kVolume{16, 3, 32};

struct WeatherLook {
    const char* name;
    // The blend and height after this have defaults, so a look that names only its name and
    // settings, such as Rain or Snow, is alpha blended and emitted at y = 6.
    ParticleSystem::Settings settings;
    BlendMode blend = BlendMode::Alpha;
    float height = kCentre.y;  // of the emitter
};

ParticleSystem::Settings Base(float rate, ParticleRange lifetime, ParticleRange size, Color a, Color b) {
    ParticleSystem::Settings s;
    s.duration = 5;
    s.looping = true;
    s.playOnEnable = false;
    s.rateOverTime = rate;
    s.startLifetime = lifetime;
    s.startSize = size;
    s.startSpeed = 0;
    s.startColorA = a;
    s.startColorB = b;
    s.shape = ParticleShape::Box;
    s.boxSize = kVolume;
    // At a steady rate no more than rate times the longest lifetime are alive at once, and 16 are
    // added as slack. Rain gives 640 * 0.75 + 16 = 496. A cap below that product would leave gaps
    // in the flow.
    s.maxParticles = static_cast<int>(rate * lifetime.max) + 16;
    // Alpha rises over the first 15% of a particle's life and falls over the last 20%, so none
    // pops in or out. The keys are white, which leaves the start colours as they are.
    s.colorOverLifetime.keys = {{0, {1, 1, 1, 0}}, {0.15f, {1, 1, 1, 1}}, {0.8f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    return s;
}

WeatherLook Look(WeatherKind kind) {
    switch (kind) {
        case WeatherKind::Rain: {
            // Blue-grey drops, drawn over the scene rather than added to it: on a pale sky or road added light
            // would not show.
            auto s = Base(640, {0.6f, 0.75f}, {0.13f, 0.18f}, Color::Rgb(0x6F90BC, 0.8f), Color::Rgb(0x9CB6DA, 0.7f));
            s.gravity = {0.8f, -26, 0};
            return {"Rain", s};
        }
        case WeatherKind::Mist: {
            auto s = Base(14, {5, 7}, {3, 5}, Color::Rgb(0xFFFFFF, 0.18f), Color::Rgb(0xDDEEFF, 0.12f));
            // The low height and the large, faint, slow particles make a layer near the ground,
            // and 14 a second are enough because each is 3 to 5 across.
            s.gravity = {0.3f, 0, -0.2f};
            return {"Mist", s, BlendMode::Alpha, 1.5f};
        }
        case WeatherKind::Leaves: {
            auto s = Base(40, {2.4f, 3}, {0.3f, 0.42f}, Color::Rgb(0xFF8A2B), Color::Rgb(0xE0B030));
            s.gravity = {0.4f, -1.6f, -0.3f};
            // The range spans zero, so some leaves turn one way and some the other.
            s.angularVelocity = {-180, 180};
            return {"Leaves", s};
        }
        case WeatherKind::Drips: {
            auto s = Base(120, {0.7f, 0.8f}, {0.12f, 0.16f}, Color::Rgb(0x9FE0FF, 0.9f), Color::Rgb(0xBFFFE0, 0.7f));
            s.gravity = {0, -18, 0};
            return {"Drips", s, BlendMode::Additive};
        }
        case WeatherKind::Fumes: {
            auto s = Base(24, {3, 4.5f}, {1.2f, 2.2f}, Color::Rgb(0x8CFF6A, 0.22f), Color::Rgb(0x4FCF7A, 0.16f));
            s.gravity = {0, 0.5f, 0};
            return {"Fumes", s, BlendMode::Alpha, 0.2f};
        }
        case WeatherKind::Dust: {
            auto s = Base(110, {2.5f, 3.5f}, {0.25f, 0.6f}, Color::Rgb(0xE8C890, 0.55f), Color::Rgb(0xC8A068, 0.4f));
            s.gravity = {4, -0.2f, -1};
            return {"Dust", s, BlendMode::Alpha, 2.5f};
        }
        case WeatherKind::Sparkle: {
            auto s = Base(60, {1.2f, 2}, {0.12f, 0.2f}, Color::Rgb(0xFFF4C0), Color::Rgb(0xFFFFFF));
            s.gravity = {0, 0.6f, 0};
            return {"HeatShimmer", s, BlendMode::Additive, 0.5f};
        }
        case WeatherKind::Snow: {
            // Flakes a shade bluer than the snow on the ground, so that they show against it and the pale sky.
            auto s = Base(260, {2.2f, 2.6f}, {0.24f, 0.36f}, Color::Rgb(0xC4D6F2), Color::Rgb(0xDCE8FA));
            s.gravity = {0.3f, -2.2f, 0};
            return {"Snow", s};
        }
        case WeatherKind::Blizzard: {
            auto s = Base(560, {1.3f, 1.6f}, {0.18f, 0.26f}, Color::Rgb(0xB8CCEA), Color::Rgb(0xD4E2F6, 0.85f));
            // The sideways pull is stronger than the downward one, so the flakes drive across the
            // track, unlike Snow, which mostly sinks.
            s.gravity = {9, -5, -2};
            return {"Blizzard", s};
        }
        case WeatherKind::Petals: {
            auto s = Base(50, {2.6f, 3.2f}, {0.26f, 0.36f}, Color::Rgb(0xFF9EC8), Color::Rgb(0xFFE0EE));
            s.gravity = {0.5f, -1.2f, -0.2f};
            s.angularVelocity = {-120, 120};
            return {"Petals", s};
        }
        case WeatherKind::Pollen: {
            auto s = Base(70, {4, 6}, {0.12f, 0.18f}, Color::Rgb(0xFFF07A), Color::Rgb(0xFFFFFF));
            s.gravity = {0.2f, 0.05f, -0.1f};
            return {"Pollen", s, BlendMode::Additive, 2};
        }
        case WeatherKind::Embers: {
            auto s = Base(70, {2.5f, 3.5f}, {0.14f, 0.22f}, Color::Rgb(0xFF8A2B), Color::Rgb(0xFFD23F));
            s.gravity = {0.6f, 1.2f, 0};
            return {"Embers", s, BlendMode::Additive, 0.3f};
        }
        case WeatherKind::Bubbles: {
            auto s = Base(60, {3, 4}, {0.22f, 0.45f}, Color::Rgb(0xDFFBFF, 0.6f), Color::Rgb(0xA8F0FF, 0.45f));
            s.gravity = {0, 0.9f, 0};
            return {"Bubbles", s, BlendMode::Additive, 0.2f};
        }
        case WeatherKind::Spray: {
            auto s = Base(200, {0.8f, 1.0f}, {0.12f, 0.2f}, Color::Rgb(0xFFFFFF, 0.7f), Color::Rgb(0xBFF4FF, 0.6f));
            s.gravity = {3, -14, 0};
            return {"Spray", s, BlendMode::Additive};
        }
        // Motes leaves the switch for the code below it, which also serves any value without a
        // case, so a kind added to the enum alone would show as motes.
        case WeatherKind::Motes:
            break;
    }
    auto s = Base(80, {4, 6}, {0.1f, 0.16f}, Color::Rgb(0xFFF6D8), Color::Rgb(0xFFFFFF, 0.7f));
    s.gravity = {0.1f, -0.1f, 0};
    return {"DustMotes", s, BlendMode::Additive, 2.5f};
}

}  // namespace

ParticleSystem& BuildWeather(Transform& parent, WeatherKind kind) {
    WeatherLook look = Look(kind);
    SceneObject& object = SceneObject::Create(look.name, &parent);
    object.Tf().SetLocalPosition({kCentre.x, look.height, kCentre.z});
    // Only the settings are moved out of look, so its blend can still be read on the next line.
    auto& particles = object.Add<ParticleSystem>(std::move(look.settings));
    object.Add<ParticleRenderer>().blend = look.blend;
    // Base also clears playOnEnable, so the effect has to be started as well as made active.
    object.SetActive(false);
    return particles;
}

}  // namespace lf
