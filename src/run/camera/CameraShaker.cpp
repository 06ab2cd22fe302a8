/*
 * Eases the local position toward random offsets around a rest position, with one coroutine per
 * shake. Shakes do not add up: starting or stopping one raises a generation number, and a routine
 * that wakes with an older number leaves without touching anything.
 */
#include "run/camera/CameraShaker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace lf {

void CameraShaker::Awake() { _originalLocalPos = Tf().LocalPosition(); }

void CameraShaker::OnDisable() { StopShake(); }

void CameraShaker::Shake(float duration, float strength, int vibrato, float randomness) {
    EndRoutine();
    duration = std::max(duration, 0.01f);
    strength = std::max(strength, 0.0f);
    // At least one offset a second, since the routine divides by this number.
    if (vibrato < 2) vibrato = 1;
    // EndRoutine has just raised the generation, so this routine carries the newest number.
    ShakeRoutine(duration, strength, vibrato, randomness, _shakeGeneration).Forget();
}

void CameraShaker::ShakeBoosted(float boost) {
    Shake(defaultDuration, std::max(boost, 0.0f) * defaultStrength, defaultVibrato, defaultRandomness);
}

void CameraShaker::StopShake() {
    EndRoutine();
    Tf().SetLocalPosition(_originalLocalPos);
}

void CameraShaker::AdjustOriginalLocalPosition(Vec3 position) {
    _originalLocalPos = position;
    // A running shake reads the rest position at every step, so it moves over by itself.
    if (!_isShaking) Tf().SetLocalPosition(position);
}

void CameraShaker::EndRoutine() {
    ++_shakeGeneration;
    _isShaking = false;
}

Vec3 CameraShaker::GetRandomShakeOffset(float strength, float randomness) {
    Random& random = Random::World();
    Vec2 p;
    // Points outside the unit circle are drawn again, which spreads the offsets evenly over the
    // disc.
    do {
        p = Vec2(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    } while (glm::dot(p, p) > 1);
    if (randomness < 180) {
        const Vec2 edge(1, 0);
        // At randomness 90 a point moves halfway to (1, 0), so (-1, 0) becomes (0, 0); at 0 every
        // offset is full strength along +x.
        p = edge + (p - edge) * Clamp01(randomness / 180);
    }
    return Vec3(p.x * strength, p.y * strength, 0);
}

// The first step runs at once, with the frame's time, then one step a frame.
Task<> CameraShaker::ShakeRoutine(float duration, float strength, int vibrato, float randomness, uint32_t generation) {
    _isShaking = true;
    float elapsed = 0, nextStep = 0;
    const float stepTime = 1.0f / static_cast<float>(vibrato);
    Vec3 current(0.0f), target(0.0f);
    while (elapsed < duration) {
        const float dt = Time::DeltaTime();
        elapsed += dt;
        if (elapsed >= nextStep) {
            const float fade = fadeOut ? 1 - Clamp01(elapsed / duration) : 1;
            target = GetRandomShakeOffset(strength * fade, randomness);
            nextStep += stepTime;
        }
        // The exponential keeps the pace toward a target the same at different frame rates.
        current += (target - current) * Clamp01(1 - std::exp(-static_cast<float>(vibrato) * dt));
        Tf().SetLocalPosition(_originalLocalPos + current);
        co_await NextFrame();
        // A newer shake may own the position and _isShaking by now, so a replaced routine must not
        // reset either.
        if (!IsAlive() || generation != _shakeGeneration) co_return;
    }
    Tf().SetLocalPosition(_originalLocalPos);
    _isShaking = false;
}

}  // namespace lf
