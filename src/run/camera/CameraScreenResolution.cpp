/*
 * Derives the camera's vertical field of view from a fixed horizontal one, at Awake, at each
 * enable and whenever the aspect has moved by more than the tolerance.
 */
#include "run/camera/CameraScreenResolution.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

namespace lf {
namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
constexpr float kMinAspect = 0.01f;
constexpr float kAspectTolerance = 0.001f;

}  // namespace

float CameraScreenResolution::CalcVerticalFOV(float horizontalFOVInDeg, float aspectRatio) {
    const float halfWidth = std::tan(horizontalFOVInDeg * kDegToRad / 2);
    // Half the width over the aspect gives half the height: 60 degrees across at aspect 0.5 is
    // 0.577 / 0.5 = 1.155, or about 98 degrees.
    return 2 * std::atan(halfWidth / aspectRatio) * kRadToDeg;
}

void CameraScreenResolution::Awake() {
    _camera = Get<Camera>();
    UpdateView();
}

void CameraScreenResolution::OnEnable() { UpdateView(); }

void CameraScreenResolution::Update() {
    if (_camera && std::abs(_camera->Aspect() - _lastAspect) > kAspectTolerance) UpdateView();
}

void CameraScreenResolution::UpdateView() {
    if (!_camera) return;
    // The floor keeps the division in CalcVerticalFOV away from zero.
    const float aspect = std::max(_camera->Aspect(), kMinAspect);
    _lastAspect = aspect;
    _camera->fieldOfView = CalcVerticalFOV(horizontalFOV, aspect);
}

}  // namespace lf
