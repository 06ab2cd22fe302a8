#pragma once
// Draws the bursts that projectiles end in: each burst walks the emitters of the current weapon's explosion
// group (or the default ones), each emitting its particles into a shared particle system after its delay. A
// fixed number of burst slots runs at once; a burst with no free slot is not shown.
#include <vector>

#include "engine/core/Math.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class ParticleSystem;

struct ParticleEmitter {
    Ref<ParticleSystem> particle;  // a particle system placed in the scene; none: the emitter is skipped
    int count = 1;                 // particles per emission
    float delay = 0;               // seconds after the burst starts
};

struct ExplosionGroup {
    int projectileIndex = 0;  // the weapon index it serves
    std::vector<ParticleEmitter> emitters;
};

struct ActiveExplosion {
    Vec3 position{0.0f};
    float time = 0;  // seconds since the start
    int nextIndex = 0;
    int groupIndex = -1;  // -1: the default emitters
    bool active = false;
};

class ProjectileExplodeManager : public MonoSingleton<ProjectileExplodeManager> {
public:
    std::vector<ParticleEmitter> emitters;  // the default emitters
    std::vector<ExplosionGroup> explosionGroups;
    int maxActiveExplosions = 40;
    float maxLifeTime = 0.8f;  // seconds; emitters still waiting then are dropped

    void PlayByWeaponIndex(int weaponIndex, Vec3 position);
    // The burst of the current weapon, whichever weapon fired.
    void Play(Vec3 position) { PlayByWeaponIndex(_currentWeaponIndex, position); }
    void SetWeaponIndex(int weaponIndex) { _currentWeaponIndex = weaponIndex; }
    int CurrentWeaponIndex() const { return _currentWeaponIndex; }

    int ActiveExplosionCount() const;

    // One frame of `deltaTime` seconds for the running bursts; Update runs it with the frame's game time.
    void Tick(float deltaTime);

private:
    void Awake() override;
    void Update() override;

    const std::vector<ParticleEmitter>& EmittersOf(int groupIndex) const;
    static void Emit(const ParticleEmitter& emitter, Vec3 position);

    int _currentWeaponIndex = -1;
    std::vector<ActiveExplosion> _activeExplosions;
};

}  // namespace lf
