#pragma once
// Keeps the camera's horizontal field of view constant whatever the screen's shape, so the track's width
// fills the view on tall and on wide phones alike.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class Camera;

class CameraScreenResolution : public Component {
public:
    float horizontalFOV = 60;  // degrees

    void UpdateView();
    // The vertical field of view, in degrees, that shows `horizontalFOVInDeg` across at that aspect.
    static float CalcVerticalFOV(float horizontalFOVInDeg, float aspectRatio);

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    Ref<Camera> _camera;
    float _lastAspect = 0;
};

}  // namespace lf
