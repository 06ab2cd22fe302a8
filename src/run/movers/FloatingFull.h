#pragma once
// Idle bobbing of a decorative object: it sways and tilts around its rest pose in two overlaid waves, each
// object out of step with the others.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lf {

class FloatingFull : public Component {
public:
    bool floatX = false, floatY = true, floatZ = false;
    float positionAmplitude = 0.08f;  // metres
    float positionSpeed = 0.8f;       // radians per second
    bool rotateX = true, rotateY = false, rotateZ = true;
    float rotationAmplitude = 3;  // degrees
    float rotationSpeed = 0.6f;
    bool useSecondaryMotion = true;
    float secondaryPositionAmplitude = 0.025f;
    float secondaryRotationAmplitude = 1.2f;
    float secondarySpeedMultiplier = 1.7f;
    bool randomPhase = true;
    bool randomDirection = true;
    bool randomSpeed = true;
    Vec2 speedMultiplierRange{0.85f, 1.15f};
    bool useUnscaledTime = false;

    // Takes the current local pose as the new rest pose.
    void ResetBaseTransform();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Vec3 _baseLocalPosition{0.0f};
    Vec3 _baseLocalEuler{0.0f};
    float _phaseA = 0, _phaseB = 0;
    float _direction = 1;
    float _speedMultiplier = 1;
};

}  // namespace lf
