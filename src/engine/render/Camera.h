#pragma once
// A view of the world from its object's place, looking along the object's forward axis: projection, the part of
// the screen or the render texture it draws into, what it clears and which layers it sees.
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace lf {

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 300;
    bool orthographic = false;
    float orthographicSize = 5;
    ViewRect viewport;
    ClearFlags clearFlags = ClearFlags::ColorAndDepth;
    Color backgroundColor = Color::Rgb(0xA8D8F0);
    uint32_t cullingMask = ~0u;
    std::shared_ptr<Texture> targetTexture;
    int depth = 0;
    // Bit 1 asks for the scene's depth as a texture. Every view here draws with a depth buffer, so the flag
    // only records the request.
    uint32_t depthTextureMode = 0;

    // The enabled camera tagged "MainCamera", else the enabled one of lowest depth; null when there is none.
    static Camera* Main();

    // Width over height of what it draws into.
    float Aspect() const;
    // Its pixel rectangle on the screen (or in its target), y from the bottom.
    PixelRect PixelArea() const;
    CameraView View() const;
    // A world point as (x, y) in pixels from the bottom left of the screen and z in metres ahead of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The same in fractions of the camera's viewport.
    Vec3 WorldToViewportPoint(Vec3 world) const;

private:
    friend class RegisteredList<Camera>;

    void OnEnable() override;
    void OnDisable() override;

    int32_t registryIndex = -1;
    glm::ivec2 TargetSize() const;
};

}  // namespace lf
