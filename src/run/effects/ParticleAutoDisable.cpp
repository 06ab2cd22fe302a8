/*
 * Replays its particles at each enable or PlayAt and schedules the switch-off of its own object.
 */
#include "run/effects/ParticleAutoDisable.h"

#include <algorithm>

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace lf {

void ParticleAutoDisable::Awake() {
    if (!particle) particle = Owner().GetInChildren<ParticleSystem>(true);
}

void ParticleAutoDisable::OnEnable() { Restart(); }

// An object switched off early leaves no call behind that could cut short its next use.
void ParticleAutoDisable::OnDisable() { _pendingDisable.Cancel(); }

void ParticleAutoDisable::PlayAt(Vec3 position, Quat rotation) {
    Tf().SetPositionAndRotation(position, rotation);
    Restart();
}

void ParticleAutoDisable::Restart() {
    if (ParticleSystem* system = particle.Get()) {
        system->Clear(true);
        system->Play(true);
    }
    // Scheduled even without a particle system, so the object still switches off; a negative life
    // time counts as zero.
    _pendingDisable.Schedule(Seconds(std::max(lifeTime, 0.0f)), Clock::Scaled, [this] { Owner().SetActive(false); });
}

}  // namespace lf
