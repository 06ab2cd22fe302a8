/*
 * Sets the depth bit in the camera's depthTextureMode at Awake and at each enable, leaving the
 * other bits as they are.
 */
#include "run/camera/FixMobileDepth.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace lf {

void FixMobileDepth::Awake() {
    _camera = Ref<Camera>(Owner().Get<Camera>());
    AddDepthFlag();
}

void FixMobileDepth::OnEnable() { AddDepthFlag(); }

void FixMobileDepth::AddDepthFlag() {
    if (Camera* camera = _camera.Get()) camera->depthTextureMode |= DepthFlag;
}

}  // namespace lf
