/*
 * Turns contacts into signals for the owning pane: onHit for shots, onTriggerPlayer for the squad.
 * The sound guard and the quest flag are per activation, so OnEnable resets both.
 */
#include "level/gates/GateHitBox.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "level/gates/GateHooks.h"
#include "level/map/ConstValue.h"
#include "run/projectiles/Projectile.h"
#include "shell/audio/SoundData.h"
#include "shell/audio/SoundManager.h"

namespace lf {

bool GateHitBox::OnHit(Projectile& projectile) {
    // The fraction is cut after multiplying: 2.5 times 1.5 is 3.75 and counts as 3, and a product
    // below 1 counts as 0.
    const float damage = std::trunc(projectile.FloatDamage() * projectile.GateHitMul());
    onHit.Invoke(damage);
    projectile.Explode();
    PlayHitSound();
    return true;
}

void GateHitBox::PlayHitSound() {
    // True while the guard runs, so further hits stay silent until the delayed call clears it.
    if (_playSound) return;
    _playSound = true;
    if (const SoundData* sounds = SoundData::Default()) SoundManager::Instance().PlayOneShot(sounds->gateHitSound, 1);
    _soundGuard.Schedule(kSoundGuard, Clock::Scaled, [this] { _playSound = false; });
}

void GateHitBox::OnEnable() {
    _playSound = false;
    _questCounted = false;
}

// Cancelling leaves _playSound as it was, which is why OnEnable clears it.
void GateHitBox::OnDisable() { _soundGuard.Cancel(); }

void GateHitBox::OnTriggerEnter(Collider& other) {
    if (Tf().Position().z < 0) return;  // already behind the squad
    if (!other.CompareTag(ConstValue::MainPlayerTag)) return;
    if (!_questCounted) {
        _questCounted = true;
        if (const auto& passed = GateHooks::Current().questGatePassed) passed();
    }
    onTriggerPlayer.Invoke();
}

}  // namespace lf
