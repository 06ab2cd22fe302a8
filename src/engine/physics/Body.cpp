/*
 * Keeps the poses of the last two physics steps beside the transform, which may show a blend of
 * them in between. The transform's version, noted after each write made here, tells a move by
 * other code from the body's own: after a foreign move the transform counts, otherwise the stored
 * pose.
 */
#include "engine/physics/Body.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Transform.h"

namespace lf {

bool Body::MovedFromOutside() const { return Tf().Version() != _writtenVersion; }

Vec3 Body::Position() const { return MovedFromOutside() ? Tf().Position() : _position; }

Quat Body::Rotation() const { return MovedFromOutside() ? Tf().Rotation() : _rotation; }

void Body::SetPosition(Vec3 position) {
    Tf().SetPosition(position);
    _hasMove = false;
    TakeTransformPose();
}

void Body::SetRotation(Quat rotation) {
    Tf().SetRotation(rotation);
    _hasTurn = false;
    TakeTransformPose();
}

void Body::MovePosition(Vec3 position) {
    _targetPosition = position;
    _hasMove = true;
}

void Body::MoveRotation(Quat rotation) {
    _targetRotation = glm::normalize(rotation);
    _hasTurn = true;
}

// Making both poses equal leaves nothing to interpolate after a jump.
void Body::TakeTransformPose() {
    _position = _previousPosition = Tf().Position();
    _rotation = _previousRotation = Tf().Rotation();
    _writtenVersion = Tf().Version();
}

void Body::Step() {
    // A transform moved by game code since the last step is a jump, not a motion to interpolate.
    if (MovedFromOutside()) TakeTransformPose();
    _previousPosition = _position;
    _previousRotation = _rotation;
    if (_hasMove) _position = _targetPosition;
    if (_hasTurn) _rotation = _targetRotation;
    _hasMove = _hasTurn = false;
    // Written even without a pending move, because ShowPose may have left the transform between
    // two poses.
    Tf().SetPositionAndRotation(_position, _rotation);
    _writtenVersion = Tf().Version();
}

void Body::ShowPose(float alpha) {
    if (!_interpolates || MovedFromOutside()) return;
    Tf().SetPositionAndRotation(glm::mix(_previousPosition, _position, alpha),
                                Slerp(_previousRotation, _rotation, alpha));
    // Without this the body would take its own blended pose for an outside move.
    _writtenVersion = Tf().Version();
}

void Body::OnEnable() {
    TakeTransformPose();
    PhysicsSystem::Current().Add(*this);
}

void Body::OnDisable() { PhysicsSystem::Current().Remove(*this); }

}  // namespace lf
