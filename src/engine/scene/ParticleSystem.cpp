/*
 * Emits, moves and retires particles, then copies them into the ParticleRenderer on the same
 * object. MotionSystem calls Simulate, which runs Advance on the store and then Publish. Public
 * calls such as Play and Stop walk the object tree and act on each system found through PlaySelf
 * and StopSelf. Settings go through SetSettings in Awake, because emission relies on sorted bursts
 * and a cap that is not negative.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ParticleRenderer.h"
#include "engine/scene/MotionSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

constexpr float kPi = 3.14159265358979f;

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Depth first, an object before its children. `visit` is taken by reference so that a visitor with
// state, as in IsRunning, gathers over the whole tree.
template <typename Visit>
void VisitSystems(const Transform& transform, bool withChildren, Visit& visit) {
    for (Component* component : transform.Owner().Components())
        if (auto* system = dynamic_cast<ParticleSystem*>(component); system && system->IsAlive()) visit(*system);
    if (!withChildren) return;
    for (size_t i = 0; i < transform.ChildCount(); ++i) VisitSystems(transform.Child(i), true, visit);
}

}  // namespace

// Keys must be in ascending time, since nothing sorts them here. Times outside the keys take the
// nearest end's colour. With keys at 0.2 and 0.6, time 0.3 blends a quarter of the way.
Color ParticleGradient::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (time <= b.time) return Lerp(a.color, b.color, b.time > a.time ? (time - a.time) / (b.time - a.time) : 1);
    }
    return keys.back().color;
}

ParticleSystem::ParticleSystem(Settings settings) : _settings(std::move(settings)) {}

void ParticleSystem::SetSettings(Settings settings) {
    _settings = std::move(settings);
    // Advance stops at the first burst that is not yet due, so an unsorted list would hold back
    // earlier ones.
    std::sort(_settings.bursts.begin(), _settings.bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    // Must precede the reserve and the cast below, where a negative cap would turn into a huge
    // unsigned size.
    _settings.maxParticles = std::max(0, _settings.maxParticles);
    _particles.reserve(_settings.maxParticles);
    if (_particles.size() > static_cast<size_t>(_settings.maxParticles)) _particles.resize(_settings.maxParticles);
}

// Called before Awake, this keeps Awake from taking a draw from the world's source.
void ParticleSystem::Seed(uint64_t seed) {
    _random.Seed(seed);
    _seeded = true;
}

void ParticleSystem::Awake() {
    if (!_seeded) {
        _random.Seed(Random::World().NextU64());
        _seeded = true;
    }
    // Passes a copy of the stored settings, so that those given to the constructor are sorted and
    // clamped as well.
    SetSettings(_settings);
}

void ParticleSystem::OnEnable() {
    MotionSystem::Current().Particles().Add(*this, _motionSlot);
    if (_settings.playOnEnable) PlaySelf();
}

void ParticleSystem::OnDisable() {
    MotionSystem::Current().Particles().Remove(_motionSlot);
    // Clearing also publishes, so the renderer is not left with the last particles of a system
    // that no longer steps.
    StopSelf(true);
}

template <typename Visit>
void ParticleSystem::ForTree(bool withChildren, Visit visit) {
    VisitSystems(Tf(), withChildren, visit);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForTree(withChildren, [clear](ParticleSystem& system) { system.StopSelf(clear); });
}

// Emission is left as it was: a playing system goes on filling the emptied store.
void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& system) {
        system._particles.clear();
        system.Publish();
    });
}

// Replaces the renderer's whole list. Local particles are converted afresh on each call, which is
// how they follow the object; only their positions are transformed, not their sizes.
void ParticleSystem::Publish() {
    ParticleRenderer* drawing = Get<ParticleRenderer>();
    if (!drawing) return;
    auto& out = drawing->particles;
    if (out.capacity() < static_cast<size_t>(_settings.maxParticles)) out.reserve(_settings.maxParticles);
    out.resize(_particles.size());
    const bool local = _settings.space == SimulationSpace::Local;
    const Mat4* toWorld = local ? &Tf().LocalToWorld() : nullptr;
    for (size_t i = 0; i < _particles.size(); ++i) {
        const LiveParticle& p = _particles[i];
        out[i].position = toWorld ? Vec3(*toWorld * Vec4(p.position, 1)) : p.position;
        out[i].size = p.size;
        out[i].color = p.color;
        out[i].rotation = p.rotation * kPi / 180;
    }
}

bool ParticleSystem::IsRunning(bool withChildren) const {
    bool alive = false;
    auto visit = [&alive](const ParticleSystem& system) {
        alive = alive || system._emitting || !system._particles.empty();
    };
    VisitSystems(Tf(), withChildren, visit);
    return alive;
}

// While emission is running this does not restart the cycle. After a stop it begins at time 0 with
// all bursts due again, beside particles still alive.
void ParticleSystem::PlaySelf() {
    _playing = true;
    if (_emitting) return;
    _emitting = true;
    _time = 0;
    _emitCarry = 0;
    _nextBurst = 0;
}

void ParticleSystem::StopSelf(bool clear) {
    _playing = _emitting = false;
    if (!clear) return;
    _particles.clear();
    Publish();
}

// New particles reach the renderer with the next Publish, not from here.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

float ParticleSystem::Draw(const ParticleRange& range) { return _random.Range(range.min, range.max); }

void ParticleSystem::EmitOne() {
    // At the cap a new particle is dropped; no older one makes room for it.
    if (_particles.size() >= static_cast<size_t>(_settings.maxParticles)) return;
    const auto unitVector = [this] {
        // A uniform z with a uniform angle spreads directions evenly over the sphere; two uniform
        // angles would crowd them at the poles.
        const float z = _random.Range(-1.0f, 1.0f), phi = _random.Range(0.0f, 2 * kPi);
        const float r = std::sqrt(std::max(0.0f, 1 - z * z));
        return Vec3(r * std::cos(phi), r * std::sin(phi), z);
    };
    Vec3 position{0}, direction{0, 0, 1};
    switch (_settings.shape) {
        case ParticleShape::Point:
            direction = unitVector();
            break;
        case ParticleShape::Sphere:
            direction = unitVector();
            // Volume grows with the cube of the distance, so the cube root fills the sphere
            // evenly: a draw of 0.125 lands at half the radius.
            position = direction * (_settings.radius * std::cbrt(_random.Value()));
            break;
        case ParticleShape::Cone: {
            const float phi = _random.Range(0.0f, 2 * kPi);
            // The square root does the same for the disc's area: a draw of 0.25 lands at half the
            // radius.
            const float distance = _settings.radius * std::sqrt(_random.Value());
            position = Vec3(distance * std::cos(phi), distance * std::sin(phi), 0);
            // Drawing the cosine, not the angle, covers the cap evenly. At 90 degrees it runs from
            // 0 to 1, so half the directions fall within 60 degrees of the axis.
            const float cosTheta = _random.Range(std::cos(_settings.angle * kPi / 180), 1.0f);
            const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
            const float spin = _random.Range(0.0f, 2 * kPi);
            direction = Vec3(sinTheta * std::cos(spin), sinTheta * std::sin(spin), cosTheta);
            break;
        }
        case ParticleShape::Box:
            position = Vec3(_random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f)) *
                       _settings.boxSize;
            break;
    }
    const float speed = Draw(_settings.startSpeed);
    // World particles take the object's placement once, here; local ones stay in its space until
    // Publish.
    if (_settings.space == SimulationSpace::World) {
        position = Tf().TransformPoint(position);
        direction = Tf().TransformDirection(direction);
    }
    LiveParticle particle;
    particle.position = position;
    particle.velocity = direction * speed;
    particle.startSize = particle.size = Draw(_settings.startSize);
    particle.rotation = Draw(_settings.startRotation);
    particle.angularVelocity = Draw(_settings.angularVelocity);
    particle.startColor = particle.color = Lerp(_settings.startColorA, _settings.startColorB, _random.Value());
    // The floor keeps Advance's division of age by lifetime finite.
    particle.lifetime = std::max(1e-4f, Draw(_settings.startLifetime));
    _particles.push_back(particle);
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime < 0) return;
    Advance(deltaTime);
    Publish();
}

// Moves the living first and emits afterwards, so a new particle keeps age 0 and its emission
// position until the next step.
void ParticleSystem::Advance(float deltaTime) {
    const Vec3 gravity = _settings.space == SimulationSpace::World ? _settings.gravity
                                                                   : Tf().InverseTransformDirection(_settings.gravity);
    // Drag 2 over 0.1 s keeps 0.8 of the velocity. Without the floor at 0, a long step would
    // reverse it.
    const float keep = std::max(0.0f, 1 - _settings.drag * deltaTime);
    for (size_t i = 0; i < _particles.size();) {
        LiveParticle& p = _particles[i];
        p.age += deltaTime;
        if (p.age >= p.lifetime) {
            p = _particles.back();  // order does not matter to the renderer
            _particles.pop_back();
            // `i` stays put, because the particle moved into this place has not been stepped yet.
            continue;
        }
        p.velocity = (p.velocity + gravity * deltaTime) * keep;
        p.position += p.velocity * deltaTime;
        p.rotation += p.angularVelocity * deltaTime;
        const float life = p.age / p.lifetime;
        p.size = p.startSize * (_settings.sizeOverLifetime.Empty() ? 1.0f : _settings.sizeOverLifetime.Evaluate(life));
        p.color = Multiply(p.startColor, _settings.colorOverLifetime.Evaluate(life));
        ++i;
    }
    if (!_emitting) return;
    _time += deltaTime;
    // The first round finishes the cycle under way, the second starts the next. With duration 1,
    // bursts at 0 and 0.9 and _time reaching 1.1, round one fires the 0.9 burst and wraps to 0.1,
    // and round two fires the one at 0. Time beyond two cycle ends is left for later steps.
    for (int cycle = 0; cycle < 2; ++cycle) {
        const auto& bursts = _settings.bursts;
        // Bursts timed after the duration do not fire.
        while (_nextBurst < bursts.size() && bursts[_nextBurst].time <= std::min(_time, _settings.duration))
            Emit(bursts[_nextBurst++].count);
        if (_time < _settings.duration) break;
        if (!_settings.looping) {
            // Live particles fly on; only emission ends, and this last step emits nothing by rate.
            _emitting = _playing = false;
            break;
        }
        _time -= std::max(_settings.duration, 1e-4f);
        _nextBurst = 0;
    }
    if (!_emitting) return;
    // The fraction carries over, so low rates still emit: at 10 per second and 0.016 s steps each
    // adds 0.16, and the seventh reaches 1.12, emits one and keeps 0.12.
    _emitCarry += _settings.rateOverTime * deltaTime;
    const int count = static_cast<int>(_emitCarry);
    _emitCarry -= static_cast<float>(count);
    Emit(count);
}

}  // namespace lf
