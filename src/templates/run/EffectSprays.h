#pragma once
// The particle kit of the game's one-shot effects: a spray described by its ranges and colours, the two shapes
// most bursts are made of (a soft flash and chunky sparks), and a pooled effect that plays its sprays when it is
// switched on and switches itself off when they are done.
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Curve.h"
#include "engine/scene/ParticleSystem.h"

namespace lf {

class SceneObject;
class Transform;

namespace effects {

inline constexpr int kBurstParticleCap = 1024;  // 40 bursts of the largest spray

Color Mix(Color a, Color b, float t);
Color WithAlpha(Color color, float alpha);

// A one-off spray of particles: no rate, no loop, played by whoever owns it.
struct Spray {
    int cap = 256;
    ParticleRange speed{2, 4};
    ParticleRange size{0.15f, 0.25f};
    ParticleRange life{0.3f, 0.5f};
    ParticleRange spin{0};
    Color from, to;
    Vec3 gravity{0, 0, 0};
    float drag = 0;
    float radius = 0.05f;
    Curve sizeOverLife;
    float fadeFrom = 0.6f;  // part of the life after which the colour fades out
    std::vector<ParticleBurst> bursts;
    bool playOnEnable = false;
};

ParticleSystem::Settings SettingsOf(const Spray& spray);
ParticleSystem& AddSpray(SceneObject& object, const Spray& spray, BlendMode blend = BlendMode::Alpha);
ParticleSystem& AddSprayChild(Transform& parent, const char* name, const Spray& spray,
                              BlendMode blend = BlendMode::Alpha);

// A big soft flash that swells and fades in a blink.
Spray Flash(Color color, float size, float life = 0.14f);
// Chunky sparks flung out in every direction, falling a little.
Spray Sparks(Color color, float speed, float size, float life = 0.35f);
// The spray as one burst of `count` particles.
Spray Once(Spray spray, int count);

// A pooled one-shot effect on `root`, switching itself off after `lifeTime` seconds. The first spray sits on the
// root, so that playing and clearing it reaches the rest below.
void BuildEffect(SceneObject& root, float lifeTime, const std::vector<std::pair<Spray, BlendMode>>& sprays);

}  // namespace effects
}  // namespace lf
