/*
 * Moves its own transform toward a point computed from the target, in LateUpdate or in FixedUpdate
 * as physicFrames says. TargetPoint decides the place, Follow eases to it, and SnapToTarget goes
 * there at once.
 */
#include "run/camera/FollowSmooth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace lf {

void FollowSmooth::Start() {
    _basePosition = Tf().Position();
    // An offset of zero counts as not set and is taken from the places in the scene.
    if (ObjToFollow && glm::dot(offset, offset) < 1e-10f) CalculateOffset();
}

void FollowSmooth::LateUpdate() {
    if (!physicFrames) Follow(Time::DeltaTime());
}

void FollowSmooth::FixedUpdate() {
    if (physicFrames) Follow(Time::FixedDeltaTime());
}

void FollowSmooth::SetTarget(Transform* target, bool keepCurrentOffset) {
    ObjToFollow = target;
    if (keepCurrentOffset && target)
        CalculateOffset();
    else
        offset = Vec3(0.0f);
}

void FollowSmooth::SetBasePositionToCurrent() { _basePosition = Tf().Position(); }

void FollowSmooth::CalculateOffset() {
    if (ObjToFollow) offset = Tf().Position() - ObjToFollow->Position();
}

Vec3 FollowSmooth::TargetPoint() const {
    const Vec3 target = ObjToFollow->Position();
    // Starting from its own position leaves no gap on an axis that does not follow.
    Vec3 point = Tf().Position();
    if (x && useMappedX)
        point.x = _basePosition.x + cameraRangeX * std::clamp(target.x / std::max(playerRangeX, 0.001f), -1.0f, 1.0f);
    else if (x)
        point.x = target.x + offset.x;
    if (y) point.y = target.y + offset.y;
    if (z) point.z = target.z + offset.z;
    if (cameraLimitY) point.y = std::max(point.y, minY);
    return point;
}

void FollowSmooth::SnapToTarget() {
    if (ObjToFollow) Tf().SetPosition(TargetPoint());
}

void FollowSmooth::Follow(float deltaTime) {
    if (!ObjToFollow) return;
    const Vec3 target = TargetPoint();
    const Vec3 position = Tf().Position();
    const Vec3 gap = target - position;
    if (glm::dot(gap, gap) <= accuracy * accuracy) {
        Tf().SetPosition(target);
        return;
    }
    // With smooth 0.15 the rate is 3 a second, so a frame of 1/60 s closes about 4.9% of the gap.
    const float k = Clamp01(1 - std::exp(-20 * smooth * deltaTime));
    Tf().SetPosition(position + gap * k);
}

}  // namespace lf
