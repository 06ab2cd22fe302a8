#pragma once
// A flat picture in the world at its object's place, turned to the camera unless told otherwise.
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace lf {

class SpriteRenderer : public Component {
public:
    TextureRef texture;  // none: plain colour
    Vec4 uv{0, 0, 1, 1};
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Color color;
    BlendMode blend = BlendMode::Alpha;
    bool billboard = true;

private:
    friend class RegisteredList<SpriteRenderer>;

    void OnEnable() override;
    void OnDisable() override;

    int32_t registryIndex = -1;
};

}  // namespace lf
