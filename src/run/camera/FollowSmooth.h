#pragma once
// The camera rig's follow of the squad: it eases toward the squad's place plus an offset, and maps the
// squad's sideways range onto a narrower one of its own, so the lanes stay in view.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class FollowSmooth : public Component {
public:
    Ref<Transform> ObjToFollow;
    float smooth = 0.15f;
    float accuracy = 0.001f;            // metres within which the camera is placed on the target point
    bool x = true, y = true, z = true;  // the axes that follow
    bool cameraLimitY = false;
    float minY = 0;
    bool physicFrames = false;  // follow in the physics step instead of after the frame's updates
    Vec3 offset{0.0f};
    bool useMappedX = true;
    float playerRangeX = 4.2f;  // the squad's x of either edge ...
    float cameraRangeX = 1.5f;  // ... is this far to either side of the camera's base x

    void SetTarget(Transform* target, bool keepCurrentOffset);
    void SetBasePositionToCurrent();
    void SnapToTarget();
    void CalculateOffset();
    // Where the camera wants to be for the target's current place.
    Vec3 TargetPoint() const;

private:
    void Start() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void Follow(float deltaTime);

    Vec3 _basePosition{0.0f};
};

}  // namespace lf
