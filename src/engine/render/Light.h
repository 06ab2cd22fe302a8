#pragma once
// The sun: a directional light shining along its object's forward axis. The first enabled one lights the world.
#include "engine/core/Math.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Component.h"

namespace lf {

class Light : public Component {
public:
    Color color = Color::Rgb(0xFFF0D8);
    float intensity = 0.75f;

private:
    friend class RegisteredList<Light>;

    void OnEnable() override;
    void OnDisable() override;

    int32_t registryIndex = -1;
};

}  // namespace lf
