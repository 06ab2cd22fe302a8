/*
 * Turns a compact spray description into a live particle system in three steps. Flash and Sparks
 * fill in a Spray from a colour and a few base numbers, callers adjust its fields, and SettingsOf
 * translates the result into engine settings when AddSpray attaches it to an object. Emission
 * comes from bursts alone, so a spray without them stays empty until its owner emits. BuildEffect
 * assembles several sprays into one self-playing object.
 */
#include "templates/run/EffectSprays.h"

#include <algorithm>
#include <string>

#include "engine/render/ParticleRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "run/effects/ParticleAutoDisable.h"

namespace lf::effects {

// Blends alpha along with the colour and does not clamp t, so callers keep it within 0 to 1.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

ParticleSystem::Settings SettingsOf(const Spray& spray) {
    ParticleSystem::Settings settings;
    settings.duration = 0.5f;
    settings.looping = false;
    settings.playOnEnable = spray.playOnEnable;
    settings.maxParticles = spray.cap;
    settings.space = SimulationSpace::World;
    settings.startLifetime = spray.life;
    settings.startSpeed = spray.speed;
    settings.startSize = spray.size;
    settings.startRotation = ParticleRange(0, 360);
    settings.angularVelocity = spray.spin;
    settings.startColorA = spray.from;
    settings.startColorB = spray.to;
    settings.gravity = spray.gravity;
    settings.drag = spray.drag;
    settings.rateOverTime = 0;
    settings.bursts = spray.bursts;
    settings.shape = ParticleShape::Sphere;
    settings.radius = spray.radius;
    // White keys keep the start colour's tint; only alpha drops, from fadeFrom to the end. With
    // 0.6 and a 0.5 s life, fading starts at 0.3 s.
    settings.colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {spray.fadeFrom, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    settings.sizeOverLifetime = spray.sizeOverLife;
    return settings;
}

ParticleSystem& AddSpray(SceneObject& object, const Spray& spray, BlendMode blend) {
    auto& system = object.Add<ParticleSystem>(SettingsOf(spray));
    object.Add<ParticleRenderer>().blend = blend;
    return system;
}

ParticleSystem& AddSprayChild(Transform& parent, const char* name, const Spray& spray, BlendMode blend) {
    return AddSpray(SceneObject::Create(name, &parent), spray, blend);
}

// Size and life are centres to vary around: size 1 starts between 1.3 and 1.6, before the curve
// scales it.
Spray Flash(Color color, float size, float life) {
    Spray spray;
    spray.cap = 64;
    spray.speed = 0;
    spray.size = ParticleRange(size * 1.3f, size * 1.6f);
    spray.life = ParticleRange(life * 0.9f, life * 1.1f);
    spray.from = WithAlpha(Mix(color, Color::Rgb(0xFFFFFF), 0.45f), 0.9f);
    spray.to = WithAlpha(color, 0.85f);
    spray.radius = 0.01f;
    spray.sizeOverLife = Curve::Linear(0, 0.6f, 1, 1.4f);
    spray.fadeFrom = 0.3f;
    return spray;
}

// Here speed and life are upper limits: speed 5 gives 3 to 5.
Spray Sparks(Color color, float speed, float size, float life) {
    Spray spray;
    spray.cap = kBurstParticleCap;
    spray.speed = ParticleRange(speed * 0.6f, speed);
    spray.size = ParticleRange(size * 0.9f, size * 1.3f);
    spray.life = ParticleRange(life * 0.7f, life);
    spray.from = Mix(color, Color::Rgb(0xFFFFFF), 0.2f);
    spray.to = color;
    spray.gravity = {0, -9, 0};
    spray.drag = 2.5f;
    spray.sizeOverLife = Curve::Linear(0, 1, 1, 0.3f);
    return spray;
}

Spray Once(Spray spray, int count) {
    spray.bursts = {{0, count}};
    // One burst needs no more room than its count, so 10 sparks lower the cap from 1024 to 10;
    // zero still leaves room for one.
    spray.cap = std::max(count, 1);
    return spray;
}

void BuildEffect(SceneObject& root, float lifeTime, const std::vector<std::pair<Spray, BlendMode>>& sprays) {
    for (size_t i = 0; i < sprays.size(); ++i) {
        Spray spray = sprays[i].first;
        spray.playOnEnable = true;
        if (i == 0) {
            AddSpray(root, spray, sprays[i].second);
        } else {
            AddSprayChild(root.Tf(), ("Part" + std::to_string(i)).c_str(), spray, sprays[i].second);
        }
    }
    // Must outlast the longest particle life plus any burst delay, or the effect is cut short.
    root.Add<ParticleAutoDisable>().lifeTime = lifeTime;
}

}  // namespace lf::effects
