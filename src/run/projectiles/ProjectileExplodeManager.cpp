/*
 * Plays bursts from a fixed array of slots. Awake sorts the emitter lists by delay, and playback
 * relies on that order: PlayByWeaponIndex emits what is due at once and stores the index of the
 * first emitter still waiting, and Tick carries on from there. A slot is free again when its list
 * is done or its time is up.
 */
#include "run/projectiles/ProjectileExplodeManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

// Rising delay, missing entries last; equal delays keep their order. The lists are a handful long.
void SortByDelay(std::vector<ParticleEmitter>& list) {
    const auto before = [](const ParticleEmitter& a, const ParticleEmitter& b) {
        // A missing particle has no useful delay, so it ranks behind every present one, and two
        // missing ones rank equal.
        if (!a.particle || !b.particle) return a.particle && !b.particle;
        return a.delay < b.delay;
    };
    // An insertion sort that swaps only when the later entry strictly precedes the earlier one,
    // which is what keeps equal delays in order.
    for (size_t i = 1; i < list.size(); ++i)
        for (size_t j = i; j > 0 && before(list[j], list[j - 1]); --j) std::swap(list[j], list[j - 1]);
}

void StopAndClear(const std::vector<ParticleEmitter>& list) {
    for (const ParticleEmitter& emitter : list)
        if (ParticleSystem* system = emitter.particle.Get()) system->Stop(true, true);
}

}  // namespace

void ProjectileExplodeManager::Awake() {
    // A setting of zero or less still yields one slot, and keeps the size cast below from seeing a
    // negative number.
    maxActiveExplosions = std::max(maxActiveExplosions, 1);
    _activeExplosions.assign(size_t(maxActiveExplosions), ActiveExplosion{});
    SortByDelay(emitters);
    for (ExplosionGroup& group : explosionGroups) SortByDelay(group.emitters);
    StopAndClear(emitters);
    for (const ExplosionGroup& group : explosionGroups) StopAndClear(group.emitters);
}

const std::vector<ParticleEmitter>& ProjectileExplodeManager::EmittersOf(int groupIndex) const {
    // A group with no emitters falls back to the default list, just as an index outside the groups
    // does.
    if (groupIndex >= 0 && size_t(groupIndex) < explosionGroups.size() &&
        !explosionGroups[size_t(groupIndex)].emitters.empty())
        return explosionGroups[size_t(groupIndex)].emitters;
    return emitters;
}

void ProjectileExplodeManager::Emit(const ParticleEmitter& emitter, Vec3 position) {
    ParticleSystem& system = *emitter.particle;
    system.Tf().SetPosition(position);
    system.Emit(emitter.count);
}

// The first group that serves the weapon wins; a negative index or a weapon without a group uses
// the default emitters.
void ProjectileExplodeManager::PlayByWeaponIndex(int weaponIndex, Vec3 position) {
    int groupIndex = -1;
    if (weaponIndex >= 0) {
        for (size_t g = 0; g < explosionGroups.size(); ++g) {
            if (explosionGroups[g].projectileIndex == weaponIndex) {
                groupIndex = static_cast<int>(g);
                break;
            }
        }
    }
    const std::vector<ParticleEmitter>& list = EmittersOf(groupIndex);
    if (list.empty()) return;
    auto slot = std::find_if(_activeExplosions.begin(), _activeExplosions.end(),
                             [](const ActiveExplosion& explosion) { return !explosion.active; });
    if (slot == _activeExplosions.end()) return;
    size_t next = 0;
    for (; next < list.size(); ++next) {
        const ParticleEmitter& emitter = list[next];
        if (!emitter.particle) continue;
        // The list is sorted, so everything after this waits too. With delays 0, 0 and 0.2 the
        // first two emit now, and the slot is left active with next at 2. If nothing waits, the
        // slot is stored inactive and stays free.
        if (emitter.delay > 0) break;
        Emit(emitter, position);
    }
    *slot = {position, 0, static_cast<int>(next), groupIndex, next < list.size()};
}

void ProjectileExplodeManager::Update() { Tick(Time::DeltaTime()); }

void ProjectileExplodeManager::Tick(float deltaTime) {
    for (ActiveExplosion& explosion : _activeExplosions) {
        if (!explosion.active) continue;
        explosion.time += deltaTime;
        const std::vector<ParticleEmitter>& list = EmittersOf(explosion.groupIndex);
        size_t next = size_t(explosion.nextIndex);
        for (; next < list.size(); ++next) {
            const ParticleEmitter& emitter = list[next];
            if (!emitter.particle) continue;
            // Several emitters can fall due in one frame: with delays 0.1 and 0.2, a step from
            // 0.05 to 0.25 emits both.
            if (emitter.delay > explosion.time) break;
            Emit(emitter, explosion.position);
        }
        explosion.nextIndex = static_cast<int>(next);
        // Checked after emitting, so emitters due in the frame that passes maxLifeTime still play;
        // only those with a later delay are dropped.
        explosion.active = next < list.size() && explosion.time < maxLifeTime;
    }
}

int ProjectileExplodeManager::ActiveExplosionCount() const {
    return static_cast<int>(std::count_if(_activeExplosions.begin(), _activeExplosions.end(),
                                          [](const ActiveExplosion& explosion) { return explosion.active; }));
}

}  // namespace lf
