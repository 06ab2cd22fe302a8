/*
 * Registers enabled cameras in the shared RenderRegistry, from which Main picks one, and turns a
 * camera's settings into pixels and projected points. The sizes build on each other: TargetSize
 * gives the whole target, PixelArea the viewport's part of it, and Aspect the ratio that the
 * projection needs. WorldToScreenPoint scales the result of WorldToViewportPoint into that same
 * pixel area.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace lf {

void Camera::OnEnable() { RenderRegistry::Current().cameras.Add(this); }

void Camera::OnDisable() { RenderRegistry::Current().cameras.Remove(this); }

Camera* Camera::Main() {
    Camera* lowest = nullptr;
    for (Camera* camera : RenderRegistry::Current().cameras.Items()) {
        if (camera->Owner().CompareTag("MainCamera")) return camera;
        // The comparison is strict, so among equal depths the camera listed first wins.
        if (!lowest || camera->depth < lowest->depth) lowest = camera;
    }
    return lowest;
}

glm::ivec2 Camera::TargetSize() const {
    if (targetTexture) return targetTexture->Size();
    const Vec2 screen = Engine::Current().ScreenSize();
    return {std::max(1, RoundToInt(screen.x)), std::max(1, RoundToInt(screen.y))};
}

PixelRect Camera::PixelArea() const {
    const glm::ivec2 size = TargetSize();
    // Viewport (0.5, 0, 0.5, 1) on a 1280x720 target gives (640, 0, 640, 720); the minimum of one
    // pixel keeps Aspect from dividing by zero.
    return {RoundToInt(viewport.x * float(size.x)), RoundToInt(viewport.y * float(size.y)),
            std::max(1, RoundToInt(viewport.width * float(size.x))),
            std::max(1, RoundToInt(viewport.height * float(size.y)))};
}

float Camera::Aspect() const {
    const PixelRect area = PixelArea();
    return float(area.width) / float(area.height);
}

CameraView Camera::View() const {
    CameraView view;
    view.position = Tf().Position();
    view.rotation = Tf().Rotation();
    view.fieldOfView = fieldOfView;
    view.nearClip = nearClip;
    view.farClip = farClip;
    view.orthographic = orthographic;
    view.orthographicSize = orthographicSize;
    view.viewport = viewport;
    view.clear = clearFlags;
    view.clearColor = backgroundColor;
    view.layerMask = cullingMask;
    view.target = targetTexture.get();
    view.depth = depth;
    return view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const CameraView view = View();
    const Vec4 clip = view.ProjectionMatrix(Aspect()) * view.ViewMatrix() * Vec4(world, 1.0f);
    // On the plane through a perspective camera w is zero; the small substitute keeps the division
    // finite.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const Vec2 ndc = Vec2(clip) / w;
    // z is the distance along forward and turns negative behind the camera, which x and y alone
    // cannot show.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, glm::dot(world - view.position, Tf().Forward())};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 p = WorldToViewportPoint(world);
    const PixelRect area = PixelArea();
    return {float(area.x) + p.x * float(area.width), float(area.y) + p.y * float(area.height), p.z};
}

}  // namespace lf
