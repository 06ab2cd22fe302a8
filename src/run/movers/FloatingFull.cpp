/*
 * Computes the sway as a function of the clock and writes it as an offset from the stored rest
 * pose, so no error builds up from frame to frame. Awake draws each object's phases, direction and
 * speed once, and they stay the same through later enables.
 */
#include "run/movers/FloatingFull.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace lf {

void FloatingFull::Awake() {
    ResetBaseTransform();
    Random& random = Random::World();
    if (randomPhase) {
        constexpr float kTurn = 2 * std::numbers::pi_v<float>;
        _phaseA = random.Range(0.0f, kTurn);
        _phaseB = random.Range(0.0f, kTurn);
    }
    if (randomDirection && random.Value() > 0.5f) _direction = -1;
    if (randomSpeed) _speedMultiplier = random.Range(speedMultiplierRange.x, speedMultiplierRange.y);
}

void FloatingFull::OnEnable() { ResetBaseTransform(); }

// Back to rest, so that the next enable takes the rest pose again and not a swayed one.
void FloatingFull::OnDisable() {
    Tf().SetLocalPosition(_baseLocalPosition);
    Tf().SetLocalEulerAngles(_baseLocalEuler);
}

void FloatingFull::ResetBaseTransform() {
    _baseLocalPosition = Tf().LocalPosition();
    _baseLocalEuler = Tf().LocalEulerAngles();
}

void FloatingFull::LateUpdate() {
    // The unscaled clock keeps the object swaying while game time is stopped.
    const float t = static_cast<float>(useUnscaledTime ? Time::UnscaledTime() : Time::TimeSinceStart());
    const float a = t * positionSpeed * _speedMultiplier * _direction + _phaseA;
    const float b = _phaseB + _direction * _speedMultiplier * t * rotationSpeed;
    // Each secondary wave runs off its primary angle but starts from the other wave's phase. With
    // the default sizes the sum stays within 0.08 + 0.025 = 0.105 m and 3 + 1.2 = 4.2 degrees.
    float s1 = 0, s2 = 0;
    if (useSecondaryMotion) {
        s1 = std::sin(_phaseB + a * secondarySpeedMultiplier);
        s2 = std::sin(_phaseA + b * secondarySpeedMultiplier);
    }
    const float move = std::sin(a) * positionAmplitude + s1 * secondaryPositionAmplitude;
    const float turn = std::sin(b) * rotationAmplitude + s2 * secondaryRotationAmplitude;
    const Vec3 moveMask(floatX ? 1 : 0, floatY ? 1 : 0, floatZ ? 1 : 0);
    const Vec3 turnMask(rotateX ? 1 : 0, rotateY ? 1 : 0, rotateZ ? 1 : 0);
    Tf().SetLocalPosition(_baseLocalPosition + moveMask * move);
    Tf().SetLocalEulerAngles(_baseLocalEuler + turnMask * turn);
}

}  // namespace lf
