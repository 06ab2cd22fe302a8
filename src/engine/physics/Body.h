#pragma once
// A kinematic body: the colliders on its object and below move with it, and they meet triggers that belong to
// no body. Game code moves it with MovePosition and MoveRotation, which it reaches in the next physics step;
// with interpolation on, its transform is drawn between the last two steps' poses.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lf {

class Body : public Component {
public:
    // The pose of the last physics step, or where its transform was put since.
    Vec3 Position() const;
    Quat Rotation() const;
    // Places the body at once, with no interpolation from where it was.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    // Where the next physics step takes it.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    bool Interpolates() const { return _interpolates; }
    void SetInterpolates(bool interpolates) { _interpolates = interpolates; }

    // Colliders of one body share this key in the physics world; 0 while the body is disabled.
    uint32_t Key() const { return _key; }

private:
    friend class PhysicsSystem;

    void OnEnable() override;
    void OnDisable() override;
    bool MovedFromOutside() const;
    void TakeTransformPose();
    void Step();
    void ShowPose(float alpha);

    bool _interpolates = false;
    bool _hasMove = false, _hasTurn = false;
    Vec3 _position{0.0f}, _previousPosition{0.0f}, _targetPosition{0.0f};
    Quat _rotation{1, 0, 0, 0}, _previousRotation{1, 0, 0, 0}, _targetRotation{1, 0, 0, 0};
    uint64_t _writtenVersion = 0;  // the transform's version after the body last placed it
    uint32_t _key = 0;
    int32_t _index = -1;
};

}  // namespace lf
