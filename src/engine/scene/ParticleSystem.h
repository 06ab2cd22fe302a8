#pragma once
// Sparks, smoke and bursts: particles emitted from a shape on the object, by bursts and by a rate, that fly,
// fall, fade and shrink over their lives. It simulates after the late updates while it is enabled on an
// active object, in a store reserved up to its cap, and hands the live particles, in world space, to the
// ParticleRenderer on the same object, which draws them as billboards. Particles of the world space stay where
// they were emitted when the object moves; those of the local space move with it.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Curve.h"

namespace lf {

// A value drawn uniformly between two ends for every particle.
struct ParticleRange {
    float min = 0, max = 0;
    ParticleRange() = default;
    ParticleRange(float value) : min(value), max(value) {}
    ParticleRange(float low, float high) : min(low), max(high) {}
};

// Colours at fractions of a particle's life, blended in between; an empty gradient is white.
struct ParticleGradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;
    Color Evaluate(float time) const;
};

enum class ParticleShape : uint8_t {
    Point,   // from the object's origin in every direction
    Sphere,  // from inside a sphere of `radius`, outward
    Cone,    // from a disc of `radius`, within `angle` degrees of the object's forward axis
    Box,     // from inside a box of `boxSize`, along the forward axis
};

enum class SimulationSpace : uint8_t { Local, World };

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 1;
};

struct LiveParticle {
    Vec3 position{0};  // in the simulation space
    Vec3 velocity{0};
    float size = 1, startSize = 1;
    float rotation = 0, angularVelocity = 0;  // degrees, degrees per second
    Color color, startColor;
    float age = 0, lifetime = 1;
};

class ParticleSystem : public Component {
public:
    struct Settings {
        float duration = 1;  // seconds of one emission cycle
        bool looping = true;
        bool playOnEnable = true;
        int maxParticles = 256;
        Clock clock = Clock::Scaled;
        SimulationSpace space = SimulationSpace::World;

        ParticleRange startLifetime{1};
        ParticleRange startSpeed{2};
        ParticleRange startSize{0.2f};
        ParticleRange startRotation{0};
        ParticleRange angularVelocity{0};
        Color startColorA, startColorB;  // each particle takes a blend between the two
        Vec3 gravity{0};                 // metres per second squared, in world axes
        float drag = 0;                  // fraction of speed lost per second

        float rateOverTime = 10;  // particles per second while emitting
        std::vector<ParticleBurst> bursts;

        ParticleShape shape = ParticleShape::Cone;
        float radius = 0.1f;
        float angle = 25;
        Vec3 boxSize{1};

        ParticleGradient colorOverLifetime;  // multiplies the start colour
        Curve sizeOverLifetime;              // multiplies the start size; empty for 1
    };

    ParticleSystem() = default;
    explicit ParticleSystem(Settings settings);

    const Settings& GetSettings() const { return _settings; }
    // Replaces the settings; the store is reserved again for the new cap.
    void SetSettings(Settings settings);
    // Gives the system a random source of its own instead of one drawn from the world's at its first hook, so
    // that adding a purely visual effect leaves the world's random draws, and so the game's course, unchanged.
    void Seed(uint64_t seed);

    // With `withChildren`, the same call reaches every particle system below this object too.
    void Play(bool withChildren = true);
    // Stops emitting; the live particles live on, or go with `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emits `count` particles at once from the shape where the object stands now, played or not.
    void Emit(int count);

    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    // Emitting or with live particles (below the object too, with `withChildren`). Not IsAlive: that one
    // tells whether the component has been destroyed.
    bool IsRunning(bool withChildren = true) const;
    size_t ParticleCount() const { return _particles.size(); }
    float CycleTime() const { return _time; }  // seconds into the current emission cycle

    std::span<const LiveParticle> Particles() const { return _particles; }
    SimulationSpace Space() const { return _settings.space; }

    // Advances the particles and the emission by `deltaTime` seconds.
    void Simulate(float deltaTime);

private:
    friend class MotionSystem;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <typename Visit>
    void ForTree(bool withChildren, Visit visit);
    void Advance(float deltaTime);
    void Publish();
    void PlaySelf();
    void StopSelf(bool clear);
    void EmitOne();
    float Draw(const ParticleRange& range);

    Settings _settings;
    std::vector<LiveParticle> _particles;
    Random _random;
    float _time = 0;       // seconds into the current cycle
    float _emitCarry = 0;  // part of a particle owed by the rate
    size_t _nextBurst = 0;
    bool _playing = false, _emitting = false;
    bool _seeded = false;
    int32_t _motionSlot = -1;
};

}  // namespace lf
