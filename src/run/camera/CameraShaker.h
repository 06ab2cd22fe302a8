#pragma once
// The camera rig's shake: its local position jitters around a rest position for a while, fading out, and
// returns there. Soldiers joining, weapon pickups, bursting barrels and falling bosses ask for one.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class CameraShaker : public MonoSingleton<CameraShaker> {
public:
    float defaultDuration = 0.2f;   // seconds of game time
    float defaultStrength = 0.15f;  // metres
    int defaultVibrato = 15;        // new offsets per second
    float defaultRandomness = 90;   // degrees; 180 or more shakes in every direction
    bool fadeOut = true;

    bool IsShaking() const { return _isShaking; }
    Vec3 OriginalLocalPosition() const { return _originalLocalPos; }

    // Replaces a running shake, which leaves the position where it was.
    void Shake(float duration, float strength, int vibrato, float randomness);
    void ShakeLight() { Shake(0.3f, 0.3f, defaultVibrato, defaultRandomness); }
    void ShakeDefault() { Shake(defaultDuration, defaultStrength, defaultVibrato, defaultRandomness); }
    void ShakeBoosted(float boost);
    void StopShake();
    // A new rest position: taken at once, or where a running shake ends.
    void AdjustOriginalLocalPosition(Vec3 position);

    // An offset of at most `strength` in the x-y plane; randomness below 180 pulls it toward +x.
    static Vec3 GetRandomShakeOffset(float strength, float randomness);

private:
    void Awake() override;
    void OnDisable() override;

    Task<> ShakeRoutine(float duration, float strength, int vibrato, float randomness, uint32_t generation);
    void EndRoutine();

    Vec3 _originalLocalPos{0.0f};
    bool _isShaking = false;
    uint32_t _shakeGeneration = 0;  // a routine of an older generation ends at its next step
};

}  // namespace lf
